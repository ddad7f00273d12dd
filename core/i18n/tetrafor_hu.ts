<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Desktop</name>
    <message>
        <source>Plane Transformations</source>
        <extracomment>The menu entry&apos;s generic name, as a menu lists it under the program&apos;s.</extracomment>
        <translation>Síkbeli transzformációk</translation>
    </message>
    <message>
        <source>Practise moving, turning and scaling a quadrilateral</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Négyszög eltolásának, elforgatásának és nagyításának gyakorlása</translation>
    </message>
    <message>
        <source>geometry;transformation;rotation;scaling;quadrilateral;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>geometria;transzformáció;eltolás;forgatás;nagyítás;négyszög;</translation>
    </message>
    <message>
        <source>Practise plane transformations on a quadrilateral</source>
        <extracomment>The one line a software centre shows under the program&apos;s name.</extracomment>
        <translation>Síkbeli transzformációk gyakorlása egy négyszögön</translation>
    </message>
    <message>
        <source>Type the corners A, B, C and D of a quadrilateral and draw it. Buttons move it by three pixels, turn it about A by 0.314 radian either way, and enlarge or shrink it about A.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Írja be egy négyszög A, B, C és D csúcsát, és rajzolja meg. A gombok három képponttal eltolják, A körül 0,314 radiánnal bármelyik irányba elforgatják, és A középponttal nagyítják vagy kicsinyítik.</translation>
    </message>
    <message>
        <source>The arithmetic is exact to the bit: corners are kept in single precision and every step rounds the same way on every run, so the drift after long sequences of steps is always the same, and the picture shows exactly the pixels inside the shape.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>A számítás bitre pontos: a csúcsok egyszeres pontossággal tárolódnak, és minden lépés minden futáskor ugyanúgy kerekít, így a hosszú lépéssorozatok utáni eltérés mindig ugyanaz, és a kép pontosan az alakzat belsejébe eső képpontokat mutatja.</translation>
    </message>
</context>
<context>
    <name>Tetrafor</name>
    <message>
        <source>Tetrafor</source>
        <extracomment>The program&apos;s name, as a screen reader announces the window.</extracomment>
        <translation>Tetrafor</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Vászon</translation>
    </message>
    <message>
        <source>x of corner %1</source>
        <extracomment>A coordinate box&apos;s name for screen readers; %1 is the corner&apos;s letter.</extracomment>
        <translation>%1 csúcs x-koordinátája</translation>
    </message>
    <message>
        <source>y of corner %1</source>
        <translation>%1 csúcs y-koordinátája</translation>
    </message>
    <message>
        <source>The x coordinate of corner %1, in whole pixels</source>
        <translation>%1 csúcs x-koordinátája, egész képpontokban</translation>
    </message>
    <message>
        <source>The y coordinate of corner %1, in whole pixels</source>
        <translation>%1 csúcs y-koordinátája, egész képpontokban</translation>
    </message>
    <message>
        <source>In whole pixels</source>
        <extracomment>What a screen reader adds to a coordinate box&apos;s name (which already says its corner and axis).</extracomment>
        <translation>Egész képpontokban</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 what it does, %2 its shortcut.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Draw the quadrilateral from the coordinates</source>
        <extracomment>What a button does. Its label (kresli, dolava, doprava, dola, hore, zvacsi, zmensi) stays Slovak in every language.</extracomment>
        <translation>A négyszög rajzolása a koordinátákból</translation>
    </message>
    <message>
        <source>Move 3 pixels left</source>
        <translation>Eltolás 3 képponttal balra</translation>
    </message>
    <message>
        <source>Move 3 pixels right</source>
        <translation>Eltolás 3 képponttal jobbra</translation>
    </message>
    <message>
        <source>Move 3 pixels down</source>
        <translation>Eltolás 3 képponttal lefelé</translation>
    </message>
    <message>
        <source>Move 3 pixels up</source>
        <translation>Eltolás 3 képponttal felfelé</translation>
    </message>
    <message>
        <source>Turn clockwise about A</source>
        <translation>Forgatás az óramutató járásával megegyezően A körül</translation>
    </message>
    <message>
        <source>Turn anticlockwise about A</source>
        <translation>Forgatás az óramutató járásával ellentétesen A körül</translation>
    </message>
    <message>
        <source>Enlarge about A</source>
        <translation>Nagyítás A középponttal</translation>
    </message>
    <message>
        <source>Shrink about A</source>
        <translation>Kicsinyítés A középponttal</translation>
    </message>
    <message>
        <source>Fill the shape again without clearing</source>
        <translation>Az alakzat újbóli kitöltése törlés nélkül</translation>
    </message>
    <message>
        <source>Does nothing</source>
        <translation>Nem csinál semmit</translation>
    </message>
    <message>
        <source>Say the shape again</source>
        <extracomment>The window&apos;s key that says the shape again, for screen readers.</extracomment>
        <translation>Az alakzat újbóli felolvasása</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A button&apos;s name for screen readers: %1 its label as it shows, %2 what it does.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the x of corner %1</source>
        <extracomment>A box as a report names it, inside &quot;The box for %1 ...&quot;; %1 is the corner&apos;s letter.</extracomment>
        <translation>%1 csúcs x-koordinátája</translation>
    </message>
    <message>
        <source>the y of corner %1</source>
        <translation>%1 csúcs y-koordinátája</translation>
    </message>
    <message>
        <source>The coordinate was not accepted.</source>
        <translation>A program nem fogadta el a koordinátát.</translation>
    </message>
    <message>
        <source>The box for %1 holds %2, which is not a whole number.</source>
        <extracomment>%1 names the box, %2 is the refused text, quoted.</extracomment>
        <translation>A mező (%1) tartalma %2, ami nem egész szám.</translation>
    </message>
    <message>
        <source>The box for %1 holds %2, which is outside %3.</source>
        <extracomment>%1 names the box, %2 is the refused text, quoted, %3 the range of coordinates.</extracomment>
        <translation>A mező (%1) tartalma %2, ami nincs a(z) %3 tartományban.</translation>
    </message>
    <message>
        <source>−%1 … %2</source>
        <extracomment>The range of coordinates: %1 the least, %2 the greatest.</extracomment>
        <translation>−%1 … %2</translation>
    </message>
    <message>
        <source>(%1 characters)</source>
        <extracomment>After a refused text that is shown only in part: its length.</extracomment>
        <translation>(%1 karakter)</translation>
    </message>
    <message>
        <source>The text was not pasted.</source>
        <translation>A program nem illesztette be a szöveget.</translation>
    </message>
    <message>
        <source>The box for %1 takes at most %2 characters; with the pasted text it would hold %3.</source>
        <translation>A mező (%1) legfeljebb %2 karaktert fogad; a beillesztett szöveggel %3 lenne benne.</translation>
    </message>
    <message>
        <source>The command could not be completed.</source>
        <translation>A parancsot nem sikerült végrehajtani.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ismeretlen hiba történt.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>A report&apos;s button; &amp; marks the letter of its Alt shortcut.</extracomment>
        <translation>&amp;Folytatás</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The exercise has ended. You can close this page.</source>
        <extracomment>The page after Quit.</extracomment>
        <translation>A gyakorlat véget ért. Bezárhatja ezt az oldalt.</translation>
    </message>
    <message>
        <source>The exercise could not start in this browser.</source>
        <extracomment>The page, when the browser cannot run the exercise&apos;s core.</extracomment>
        <translation>A gyakorlatot nem sikerült elindítani ebben a böngészőben.</translation>
    </message>
    <message>
        <source>%5 %1, %2, %3, %4. %6</source>
        <extracomment>The shape for screen readers: %5 where the shape lies (a sentence), then %1 to %4 the corners (each &quot;A at x, y&quot;), then %6 its size (a sentence). Where it lies comes first and is short: a learner who goes on before the end has heard it.</extracomment>
        <translation>%5 %1, %2, %3, %4. %6</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <extracomment>One corner: %1 its letter, %2 its x, %3 its y. Said aloud: no brackets, colons or semicolons, which a screen reader reads out; x and y told apart where the decimal separator is a comma.</extracomment>
        <translation>%1 x %2, y %3</translation>
    </message>
    <message>
        <source>%1 point %2</source>
        <extracomment>A coordinate with tenths, as it is said aloud: %1 the whole pixels (a whole number, perhaps negative), %2 the tenths (one digit). A screen reader reads a decimal separator out as a mark (&quot;dot&quot;, &quot;comma&quot;), not as part of the number.</extracomment>
        <translation>%1 egész %2</translation>
    </message>
    <message>
        <source>minus 0 point %1</source>
        <extracomment>A coordinate between -1 and 0, as it is said aloud: %1 the tenths (one digit).</extracomment>
        <translation>mínusz 0 egész %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nem meghatározott</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>végtelen</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>mínusz végtelen</translation>
    </message>
    <message>
        <source>%1 times 10 to the power of %2</source>
        <translation>%1 szorozva tíz %2. hatványával</translation>
    </message>
    <message>
        <source>Wholly on the canvas.</source>
        <translation>Teljesen a vásznon.</translation>
    </message>
    <message>
        <source>Partly on the canvas, %1 outside.</source>
        <extracomment>%1 the one or two corners outside the canvas (&quot;B&quot;, or &quot;B and C&quot;).</extracomment>
        <translation>Részben a vásznon, %1 kívül.</translation>
    </message>
    <message>
        <source>Partly on the canvas, only %1 inside.</source>
        <extracomment>Three corners are outside the canvas; %1 the one on it.</extracomment>
        <translation>Részben a vásznon, csak %1 rajta.</translation>
    </message>
    <message>
        <source>Partly on the canvas, every corner outside.</source>
        <extracomment>The shape crosses the canvas with all four corners outside it.</extracomment>
        <translation>Részben a vásznon, minden csúcs kívül.</translation>
    </message>
    <message>
        <source>Not on the canvas.</source>
        <translation>Nincs a vásznon.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of corners&apos; letters: %1 the one or more before (joined by commas), %2 the last.</extracomment>
        <translation>%1 és %2</translation>
    </message>
    <message>
        <source>Width %1, height %2.</source>
        <extracomment>The shape&apos;s size on the canvas in pixels: %1 from its leftmost corner to its rightmost, %2 from its top corner to its bottom one.</extracomment>
        <translation>Szélesség %1, magasság %2.</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <extracomment>The canvas for screen readers before anything has been drawn.</extracomment>
        <translation>Még nincs semmi rajzolva.</translation>
    </message>
    <message>
        <source>The canvas was cleared and nothing is drawn. %5 The corners are now %1, %2, %3, %4.</source>
        <extracomment>The canvas for screen readers after it was cleared and nothing drawn (a refused coordinate): %5 which corners took the boxes&apos; values (a sentence), %1 to %4 the corners as they now are.</extracomment>
        <translation>A vászon törölve, semmi sincs rajzolva. %5 A csúcsok most %1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1 took the new values.</source>
        <extracomment>%1 the corners set from the boxes before the refused one (&quot;A&quot;, &quot;A and B&quot;, &quot;A, B and C&quot;).</extracomment>
        <translation>%1 új értéket kapott.</translation>
    </message>
    <message>
        <source>No corner took new values.</source>
        <translation>Egyik csúcs sem kapott új értéket.</translation>
    </message>
    <message>
        <source>This exercise needs JavaScript.</source>
        <extracomment>The page, when the browser runs no scripts for it.</extracomment>
        <translation>Ehhez a gyakorlathoz JavaScript kell.</translation>
    </message>
</context>
</TS>
