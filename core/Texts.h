// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for Qt's lupdate (an alias of QT_TRANSLATE_NOOP there) without
// the core depending on Qt; the page finds the same texts in the same
// translation files.
#define TETRAFOR_TRANSLATE_NOOP(context, text) text

namespace Tetrafor {

// Every text of the program lives in this one translation context, named
// here and nowhere else in code, so that renaming a class loses no
// translation. The button labels ("kresli", "dolava" ...) are not among the
// texts: they stay Slovak in every language.
inline constexpr std::string_view kTextContext = "Tetrafor";

enum class Text {
    None,
    ProgramName,
    Canvas,
    XOfCorner,
    YOfCorner,
    XBoxDescription,
    YBoxDescription,
    BoxUnit,
    MeaningWithShortcut,
    DrawMeaning,
    MoveLeftMeaning,
    MoveRightMeaning,
    MoveDownMeaning,
    MoveUpMeaning,
    TurnPlusMeaning,
    TurnMinusMeaning,
    EnlargeMeaning,
    ShrinkMeaning,
    RefillMeaning,
    NothingMeaning,
    SayShapeMeaning,
    LabelAndMeaning,
    TheXOfCorner,
    TheYOfCorner,
    CoordinateNotAccepted,
    NotAWholeNumber,
    OutsideTheRange,
    Range,
    CharacterCount,
    TextNotPasted,
    PasteTooLong,
    CommandFailed,
    UnknownError,
    Continue,
    Quit,
    Ok,
    ExerciseEnded,
    CannotStart,
    ShapeInWords,
    CornerAt,
    DecimalInWords,
    NegativeDecimalInWords,
    Undefined,
    Infinity,
    MinusInfinity,
    TimesTenToThePower,
    WhollyOnTheCanvas,
    PartlyOnTheCanvas,
    PartlyOnTheCanvasOneInside,
    PartlyOnTheCanvasNoCornerInside,
    NotOnTheCanvas,
    CornerPair,
    ShapeSize,
    NothingDrawnYet,
    NothingDrawn,
    CornersTookNewValues,
    NoCornerTookNewValues,
    NeedsScripts,
};

struct TextRow {
    Text id;
    std::string_view key;    // the page's name for it
    std::string_view source; // English, and the key of its translations
};

// The English texts; %1 ... %9 are filled by Message's arguments. lupdate
// reads them from here, a translator's notes (//:) included.
// clang-format off
inline constexpr auto kTexts = std::to_array<TextRow>({
    {Text::None, "none", "%1"}, // the first argument alone
    //: The program's name, as a screen reader announces the window.
    {Text::ProgramName, "programName", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Tetrafor")},
    {Text::Canvas, "canvas", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Canvas")},
    //: A coordinate box's name for screen readers; %1 is the corner's letter.
    {Text::XOfCorner, "xOfCorner", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "x of corner %1")},
    {Text::YOfCorner, "yOfCorner", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "y of corner %1")},
    {Text::XBoxDescription, "xBoxDescription", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The x coordinate of corner %1, in whole pixels")},
    {Text::YBoxDescription, "yBoxDescription", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The y coordinate of corner %1, in whole pixels")},
    //: What a screen reader adds to a coordinate box's name (which already says its corner and axis).
    {Text::BoxUnit, "boxUnit", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "In whole pixels")},
    //: A button's tooltip: %1 what it does, %2 its shortcut.
    {Text::MeaningWithShortcut, "meaningWithShortcut", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 (%2)")},
    //: What a button does. Its label (kresli, dolava, doprava, dola, hore, zvacsi, zmensi) stays Slovak in every language.
    {Text::DrawMeaning, "drawMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Draw the quadrilateral from the coordinates")},
    {Text::MoveLeftMeaning, "moveLeftMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Move 3 pixels left")},
    {Text::MoveRightMeaning, "moveRightMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Move 3 pixels right")},
    {Text::MoveDownMeaning, "moveDownMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Move 3 pixels down")},
    {Text::MoveUpMeaning, "moveUpMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Move 3 pixels up")},
    {Text::TurnPlusMeaning, "turnPlusMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Turn clockwise about A")},
    {Text::TurnMinusMeaning, "turnMinusMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Turn anticlockwise about A")},
    {Text::EnlargeMeaning, "enlargeMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Enlarge about A")},
    {Text::ShrinkMeaning, "shrinkMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Shrink about A")},
    {Text::RefillMeaning, "refillMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Fill the shape again without clearing")},
    {Text::NothingMeaning, "nothingMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Does nothing")},
    //: The window's key that says the shape again, for screen readers.
    {Text::SayShapeMeaning, "sayShapeMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Say the shape again")},
    //: A button's name for screen readers: %1 its label as it shows, %2 what it does.
    {Text::LabelAndMeaning, "labelAndMeaning", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1, %2")},
    //: A box as a report names it, inside "The box for %1 ..."; %1 is the corner's letter.
    {Text::TheXOfCorner, "theXOfCorner", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "the x of corner %1")},
    {Text::TheYOfCorner, "theYOfCorner", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "the y of corner %1")},
    {Text::CoordinateNotAccepted, "coordinateNotAccepted", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The coordinate was not accepted.")},
    //: %1 names the box, %2 is the refused text, quoted.
    {Text::NotAWholeNumber, "notAWholeNumber", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The box for %1 holds %2, which is not a whole number.")},
    //: %1 names the box, %2 is the refused text, quoted, %3 the range of coordinates.
    {Text::OutsideTheRange, "outsideTheRange", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The box for %1 holds %2, which is outside %3.")},
    //: The range of coordinates: %1 the least, %2 the greatest.
    {Text::Range, "range", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "−%1 … %2")},
    //: After a refused text that is shown only in part: its length.
    {Text::CharacterCount, "characterCount", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "(%1 characters)")},
    {Text::TextNotPasted, "textNotPasted", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The text was not pasted.")},
    {Text::PasteTooLong, "pasteTooLong", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The box for %1 takes at most %2 characters; with the pasted text it would hold %3.")},
    {Text::CommandFailed, "commandFailed", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The command could not be completed.")},
    {Text::UnknownError, "unknownError", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "An unknown error occurred.")},
    //: A report's button; & marks the letter of its Alt shortcut.
    {Text::Continue, "continue", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "&Continue")},
    {Text::Quit, "quit", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "&Quit")},
    {Text::Ok, "ok", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "OK")},
    //: The page after Quit.
    {Text::ExerciseEnded, "exerciseEnded", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The exercise has ended. You can close this page.")},
    //: The page, when the browser cannot run the exercise's core.
    {Text::CannotStart, "cannotStart", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The exercise could not start in this browser.")},
    //: The shape for screen readers: %5 where the shape lies (a sentence), then %1 to %4 the corners (each "A at x, y"), then %6 its size (a sentence). Where it lies comes first and is short: a learner who goes on before the end has heard it.
    {Text::ShapeInWords, "shapeInWords", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%5 %1, %2, %3, %4. %6")},
    //: One corner: %1 its letter, %2 its x, %3 its y. Said aloud: no brackets, colons or semicolons, which a screen reader reads out; x and y told apart where the decimal separator is a comma.
    {Text::CornerAt, "cornerAt", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 at %2, %3")},
    //: A coordinate with tenths, as it is said aloud: %1 the whole pixels (a whole number, perhaps negative), %2 the tenths (one digit). A screen reader reads a decimal separator out as a mark ("dot", "comma"), not as part of the number.
    {Text::DecimalInWords, "decimalInWords", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 point %2")},
    //: A coordinate between -1 and 0, as it is said aloud: %1 the tenths (one digit).
    {Text::NegativeDecimalInWords, "negativeDecimalInWords", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "minus 0 point %1")},
    {Text::Undefined, "undefined", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "undefined")},
    {Text::Infinity, "infinity", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "infinity")},
    {Text::MinusInfinity, "minusInfinity", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "minus infinity")},
    {Text::TimesTenToThePower, "timesTenToThePower", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 times 10 to the power of %2")},
    // Where the shape lies: said first after every command, short enough to
    // be heard whole before the learner's next key.
    {Text::WhollyOnTheCanvas, "whollyOnTheCanvas", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Wholly on the canvas.")},
    //: %1 the one or two corners outside the canvas ("B", or "B and C").
    {Text::PartlyOnTheCanvas, "partlyOnTheCanvas", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Partly on the canvas, %1 outside.")},
    //: Three corners are outside the canvas; %1 the one on it.
    {Text::PartlyOnTheCanvasOneInside, "partlyOnTheCanvasOneInside", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Partly on the canvas, only %1 inside.")},
    //: The shape crosses the canvas with all four corners outside it.
    {Text::PartlyOnTheCanvasNoCornerInside, "partlyOnTheCanvasNoCornerInside", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Partly on the canvas, every corner outside.")},
    {Text::NotOnTheCanvas, "notOnTheCanvas", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Not on the canvas.")},
    //: The end of a list of corners' letters: %1 the one or more before (joined by commas), %2 the last.
    {Text::CornerPair, "cornerPair", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 and %2")},
    //: The shape's size on the canvas in pixels: %1 from its leftmost corner to its rightmost, %2 from its top corner to its bottom one.
    {Text::ShapeSize, "shapeSize", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Width %1, height %2.")},
    //: The canvas for screen readers before anything has been drawn.
    {Text::NothingDrawnYet, "nothingDrawnYet", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "Nothing is drawn yet.")},
    //: The canvas for screen readers after it was cleared and nothing drawn (a refused coordinate): %5 which corners took the boxes' values (a sentence), %1 to %4 the corners as they now are.
    {Text::NothingDrawn, "nothingDrawn", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "The canvas was cleared and nothing is drawn. %5 The corners are now %1, %2, %3, %4.")},
    //: %1 the corners set from the boxes before the refused one ("A", "A and B", "A, B and C").
    {Text::CornersTookNewValues, "cornersTookNewValues", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "%1 took the new values.")},
    {Text::NoCornerTookNewValues, "noCornerTookNewValues", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "No corner took new values.")},
    //: The page, when the browser runs no scripts for it.
    {Text::NeedsScripts, "needsScripts", TETRAFOR_TRANSLATE_NOOP("Tetrafor", "This exercise needs JavaScript.")},
});
// clang-format on

// The English source of a text, which is also its key in the translations.
constexpr std::string_view sourceOf(Text id) noexcept { return kTexts[static_cast<std::size_t>(id)].source; }

// A number to be written in the reader's locale, with exactly this many
// digits after the decimal separator.
struct Number {
    double value = 0;
    int fractionDigits = 0;
    bool grouped = false; // with the locale's group separators
};

struct Message;

// What fills one %n of a text.
struct Argument {
    enum class Kind {
        Verbatim, // as is: a corner's letter, an error's own words
        Number,
        Quote,   // a text the user typed, quoted so that it cannot take the sentence over
        Message, // a text of its own, in the same language
    };
    Kind kind = Kind::Verbatim;
    std::string text; // Verbatim and Quote, UTF-8
    Number number;
    std::vector<Message> message; // one, for Kind::Message

    static Argument verbatim(std::string text);
    static Argument of(Number number);
    static Argument quote(std::string text);
    static Argument of(Message message);
};

// A sentence as data: which text, and what fills its %1, %2 ... Each front
// end looks the text up in its language and writes the numbers for its
// locale; what the sentence says is decided here.
struct Message {
    Text text = Text::None;
    std::vector<Argument> arguments;
};

// A coordinate as said to someone who cannot see the canvas: to a tenth of a
// pixel below a million, else briefly, as a mantissa of two significant
// digits times a power of ten; tenths, infinity and NaN in words.
Message spokenCoordinate(float value);

// A corner's letter, A to D.
std::string cornerLetter(std::size_t corner);

// The box of reading order `index` (0 to 7): as a report names it ("the x of
// corner C"), its name for screen readers ("x of corner C"), its description.
Message boxPhrase(std::size_t index);
Message boxName(std::size_t index);
Message boxDescription(std::size_t index);
// A button's name for screen readers: its label as it shows, then what it
// does; the name a learner who sees it can say, and one who does not hears.
Message buttonName(std::string_view label, Text meaning);

// The range of a coordinate, for the report of one outside it.
Message coordinateRange();

// The message as JSON, for the page: {"text":"key","arguments":[...]}, each
// argument {"verbatim":s}, {"units":n,"digits":d,"grouped":b} (the number
// n / 10^d), {"quote":s}
// or {"message":{...}}. Texts are UTF-8, passed through unchanged.
std::string toJson(const Message& message);
void appendJsonString(std::string& out, std::string_view text);

} // namespace Tetrafor
