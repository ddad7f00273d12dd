<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Desktop</name>
    <message>
        <source>Plane Transformations</source>
        <extracomment>The menu entry&apos;s generic name, as a menu lists it under the program&apos;s.</extracomment>
        <translation>Transformácie v rovine</translation>
    </message>
    <message>
        <source>Practise moving, turning and scaling a quadrilateral</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Precvičte si posúvanie, otáčanie a zmenu veľkosti štvoruholníka</translation>
    </message>
    <message>
        <source>geometry;transformation;rotation;scaling;quadrilateral;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>geometria;zobrazenie;posunutie;otočenie;rovnoľahlosť;štvoruholník;</translation>
    </message>
    <message>
        <source>Practise plane transformations on a quadrilateral</source>
        <extracomment>The one line a software centre shows under the program&apos;s name.</extracomment>
        <translation>Precvičte si zhodné a podobné zobrazenia v rovine na štvoruholníku</translation>
    </message>
    <message>
        <source>Type the corners A, B, C and D of a quadrilateral and draw it. Buttons move it by three pixels, turn it about A by 0.314 radian either way, and enlarge or shrink it about A.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Napíšte vrcholy A, B, C a D štvoruholníka a nakreslite ho. Tlačidlá ho posúvajú o tri pixely, otáčajú okolo A o 0,314 radiánu na obe strany a zväčšujú či zmenšujú so stredom v A.</translation>
    </message>
    <message>
        <source>The arithmetic is exact to the bit: corners are kept in single precision and every step rounds the same way on every run, so the drift after long sequences of steps is always the same, and the picture shows exactly the pixels inside the shape.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Výpočty sú presné na bit: vrcholy sa uchovávajú v jednoduchej presnosti a každý krok sa zaokrúhľuje pri každom spustení rovnako, takže odchýlka po dlhých postupnostiach krokov je vždy tá istá a obrázok ukazuje presne tie pixely, ktoré ležia vo vnútri útvaru.</translation>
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
        <translation>Plátno</translation>
    </message>
    <message>
        <source>x of corner %1</source>
        <extracomment>A coordinate box&apos;s name for screen readers; %1 is the corner&apos;s letter.</extracomment>
        <translation>x rohu %1</translation>
    </message>
    <message>
        <source>y of corner %1</source>
        <translation>y rohu %1</translation>
    </message>
    <message>
        <source>The x coordinate of corner %1, in whole pixels</source>
        <translation>Súradnica x rohu %1, v celých pixeloch</translation>
    </message>
    <message>
        <source>The y coordinate of corner %1, in whole pixels</source>
        <translation>Súradnica y rohu %1, v celých pixeloch</translation>
    </message>
    <message>
        <source>In whole pixels</source>
        <extracomment>What a screen reader adds to a coordinate box&apos;s name (which already says its corner and axis).</extracomment>
        <translation>V celých pixeloch</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 what it does, %2 its shortcut.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Draw the quadrilateral from the coordinates</source>
        <extracomment>What a button does. Its label (kresli, dolava, doprava, dola, hore, zvacsi, zmensi) stays Slovak in every language.</extracomment>
        <translation>Nakresliť štvoruholník zo súradníc</translation>
    </message>
    <message>
        <source>Move 3 pixels left</source>
        <translation>Posunúť o 3 pixely doľava</translation>
    </message>
    <message>
        <source>Move 3 pixels right</source>
        <translation>Posunúť o 3 pixely doprava</translation>
    </message>
    <message>
        <source>Move 3 pixels down</source>
        <translation>Posunúť o 3 pixely dole</translation>
    </message>
    <message>
        <source>Move 3 pixels up</source>
        <translation>Posunúť o 3 pixely hore</translation>
    </message>
    <message>
        <source>Turn clockwise about A</source>
        <translation>Otočiť v smere hodinových ručičiek okolo A</translation>
    </message>
    <message>
        <source>Turn anticlockwise about A</source>
        <translation>Otočiť proti smeru hodinových ručičiek okolo A</translation>
    </message>
    <message>
        <source>Enlarge about A</source>
        <translation>Zväčšiť so stredom v A</translation>
    </message>
    <message>
        <source>Shrink about A</source>
        <translation>Zmenšiť so stredom v A</translation>
    </message>
    <message>
        <source>Fill the shape again without clearing</source>
        <translation>Vyplniť útvar znova bez mazania</translation>
    </message>
    <message>
        <source>Does nothing</source>
        <translation>Nerobí nič</translation>
    </message>
    <message>
        <source>Say the shape again</source>
        <extracomment>The window&apos;s key that says the shape again, for screen readers.</extracomment>
        <translation>Znova povedať tvar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A button&apos;s name for screen readers: %1 its label as it shows, %2 what it does.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the x of corner %1</source>
        <extracomment>A box as a report names it, inside &quot;The box for %1 ...&quot;; %1 is the corner&apos;s letter.</extracomment>
        <translation>súradnicu x rohu %1</translation>
    </message>
    <message>
        <source>the y of corner %1</source>
        <translation>súradnicu y rohu %1</translation>
    </message>
    <message>
        <source>The coordinate was not accepted.</source>
        <translation>Súradnica nebola prijatá.</translation>
    </message>
    <message>
        <source>The box for %1 holds %2, which is not a whole number.</source>
        <extracomment>%1 names the box, %2 is the refused text, quoted.</extracomment>
        <translation>Políčko pre %1 obsahuje %2, čo nie je celé číslo.</translation>
    </message>
    <message>
        <source>The box for %1 holds %2, which is outside %3.</source>
        <extracomment>%1 names the box, %2 is the refused text, quoted, %3 the range of coordinates.</extracomment>
        <translation>Políčko pre %1 obsahuje %2, čo je mimo rozsahu %3.</translation>
    </message>
    <message>
        <source>−%1 … %2</source>
        <extracomment>The range of coordinates: %1 the least, %2 the greatest.</extracomment>
        <translation>−%1 … %2</translation>
    </message>
    <message>
        <source>(%1 characters)</source>
        <extracomment>After a refused text that is shown only in part: its length.</extracomment>
        <translation>(%1 znakov)</translation>
    </message>
    <message>
        <source>The text was not pasted.</source>
        <translation>Text nebol vložený.</translation>
    </message>
    <message>
        <source>The box for %1 takes at most %2 characters; with the pasted text it would hold %3.</source>
        <translation>Políčko pre %1 pojme najviac %2 znakov; s vloženým textom by ich malo %3.</translation>
    </message>
    <message>
        <source>The command could not be completed.</source>
        <translation>Príkaz sa nepodarilo dokončiť.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Nastala neznáma chyba.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>A report&apos;s button; &amp; marks the letter of its Alt shortcut.</extracomment>
        <translation>&amp;Pokračovať</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The exercise has ended. You can close this page.</source>
        <extracomment>The page after Quit.</extracomment>
        <translation>Cvičenie sa skončilo. Túto stránku môžete zavrieť.</translation>
    </message>
    <message>
        <source>The exercise could not start in this browser.</source>
        <extracomment>The page, when the browser cannot run the exercise&apos;s core.</extracomment>
        <translation>Cvičenie sa v tomto prehliadači nepodarilo spustiť.</translation>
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
        <translation>%1 celá %2</translation>
    </message>
    <message>
        <source>minus 0 point %1</source>
        <extracomment>A coordinate between -1 and 0, as it is said aloud: %1 the tenths (one digit).</extracomment>
        <translation>mínus 0 celá %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinované</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>nekonečno</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>mínus nekonečno</translation>
    </message>
    <message>
        <source>%1 times 10 to the power of %2</source>
        <translation>%1 krát 10 na %2</translation>
    </message>
    <message>
        <source>Wholly on the canvas.</source>
        <translation>Celý na plátne.</translation>
    </message>
    <message>
        <source>Partly on the canvas, %1 outside.</source>
        <extracomment>%1 the one or two corners outside the canvas (&quot;B&quot;, or &quot;B and C&quot;).</extracomment>
        <translation>Čiastočne na plátne, %1 mimo neho.</translation>
    </message>
    <message>
        <source>Partly on the canvas, only %1 inside.</source>
        <extracomment>Three corners are outside the canvas; %1 the one on it.</extracomment>
        <translation>Čiastočne na plátne, len %1 na ňom.</translation>
    </message>
    <message>
        <source>Partly on the canvas, every corner outside.</source>
        <extracomment>The shape crosses the canvas with all four corners outside it.</extracomment>
        <translation>Čiastočne na plátne, všetky rohy mimo.</translation>
    </message>
    <message>
        <source>Not on the canvas.</source>
        <translation>Nie je na plátne.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of corners&apos; letters: %1 the one or more before (joined by commas), %2 the last.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Width %1, height %2.</source>
        <extracomment>The shape&apos;s size on the canvas in pixels: %1 from its leftmost corner to its rightmost, %2 from its top corner to its bottom one.</extracomment>
        <translation>Šírka %1, výška %2.</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <extracomment>The canvas for screen readers before anything has been drawn.</extracomment>
        <translation>Zatiaľ nie je nič nakreslené.</translation>
    </message>
    <message>
        <source>The canvas was cleared and nothing is drawn. %5 The corners are now %1, %2, %3, %4.</source>
        <extracomment>The canvas for screen readers after it was cleared and nothing drawn (a refused coordinate): %5 which corners took the boxes&apos; values (a sentence), %1 to %4 the corners as they now are.</extracomment>
        <translation>Plátno bolo vymazané a nič nie je nakreslené. %5 Rohy sú teraz %1, %2, %3, %4.</translation>
    </message>
    <message>
        <source>%1 took the new values.</source>
        <extracomment>%1 the corners set from the boxes before the refused one (&quot;A&quot;, &quot;A and B&quot;, &quot;A, B and C&quot;).</extracomment>
        <translation>Nové hodnoty má %1.</translation>
    </message>
    <message>
        <source>No corner took new values.</source>
        <translation>Žiadny roh nemá nové hodnoty.</translation>
    </message>
    <message>
        <source>This exercise needs JavaScript.</source>
        <extracomment>The page, when the browser runs no scripts for it.</extracomment>
        <translation>Toto cvičenie potrebuje JavaScript.</translation>
    </message>
</context>
</TS>
