<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ContrastText</name>
    <message>
        <source>AA (AAA for large text)</source>
        <extracomment>The WCAG 2 levels a contrast reaches: AA for normal text, AAA for large text.</extracomment>
        <translation>AA (AAA for large text)</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>AA for large text only</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>fails AA</translation>
    </message>
    <message>
        <source>Contrast with foreground %1 — %2</source>
        <extracomment>%1 is the ratio such as &quot;4.6:1&quot;, %2 the WCAG 2 levels it reaches.</extracomment>
        <translation>Contrast with foreground %1 — %2</translation>
    </message>
    <message>
        <source>Contrast with background %1 — %2</source>
        <translation>Contrast with background %1 — %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HuePick</source>
        <translation>HuePick</translation>
    </message>
    <message>
        <source>Pick a hue on the bar, then the foreground and background colours on the square.</source>
        <translation>Pick a hue on the bar, then the foreground and background colours on the square.</translation>
    </message>
    <message>
        <source>Hue bar</source>
        <translation>Hue bar</translation>
    </message>
    <message>
        <source>Press or drag with the left button to choose the hue of the colour square.</source>
        <translation>Press or drag with the left button to choose the hue of the colour square.</translation>
    </message>
    <message>
        <source>Colour square</source>
        <translation>Colour square</translation>
    </message>
    <message>
        <source>Press or drag with the left button to set the foreground colour, with the right button the background colour.</source>
        <translation>Press or drag with the left button to set the foreground colour, with the right button the background colour.</translation>
    </message>
    <message>
        <source>Selected colours</source>
        <translation>Selected colours</translation>
    </message>
    <message>
        <source>The selected colours: foreground, then background.</source>
        <translation>The selected colours: foreground, then background.</translation>
    </message>
    <message>
        <source>Render time</source>
        <translation>Render time</translation>
    </message>
    <message>
        <source>How long the last painting of the colour square took.</source>
        <translation>How long the last painting of the colour square took.</translation>
    </message>
    <message>
        <source>Foreground colour</source>
        <translation>Foreground colour</translation>
    </message>
    <message>
        <source>The colour last taken from the square with the left button, or picked from the screen.</source>
        <translation>The colour last taken from the square with the left button, or picked from the screen.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>The colour last taken from the square with the right button, or picked from the screen.</source>
        <translation>The colour last taken from the square with the right button, or picked from the screen.</translation>
    </message>
</context>
<context>
    <name>huepick::ColourPaste</name>
    <message>
        <source>No colour dropped: %1</source>
        <extracomment>Shown beside a swatch and said when a drop onto it is refused; %1 is the reason.</extracomment>
        <translation>No colour dropped: %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <extracomment>A swatch&apos;s menu entry; %1 is the colour it would take, &quot;#RRGGBB&quot;.</extracomment>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>Paste colour</translation>
    </message>
    <message>
        <source>The clipboard holds no colour: %1</source>
        <extracomment>The tooltip of a disabled &quot;Paste colour&quot;; %1 is the reason.</extracomment>
        <translation>The clipboard holds no colour: %1</translation>
    </message>
    <message>
        <source>No colour pasted: %1</source>
        <extracomment>Shown beside a swatch and said when a paste into it is refused; %1 is the reason.</extracomment>
        <translation>No colour pasted: %1</translation>
    </message>
</context>
<context>
    <name>huepick::HorizontalScrolling</name>
    <message>
        <source>Horizontal scrolling</source>
        <translation>Horizontal scrolling</translation>
    </message>
    <message>
        <source>Shown while the window is too narrow for all of its controls.</source>
        <translation>Shown while the window is too narrow for all of its controls.</translation>
    </message>
</context>
<context>
    <name>huepick::Magnifier</name>
    <message>
        <source>Magnifier</source>
        <translation>Magnifier</translation>
    </message>
</context>
<context>
    <name>huepick::MimeColour</name>
    <message>
        <source>there is neither a colour nor text</source>
        <translation>there is neither a colour nor text</translation>
    </message>
    <message>
        <source>the text is not one colour</source>
        <translation>the text is not one colour</translation>
    </message>
    <message>
        <source>unknown colour name</source>
        <translation>unknown colour name</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>wrong number of arguments</translation>
    </message>
    <message>
        <source>an argument of the wrong kind</source>
        <translation>an argument of the wrong kind</translation>
    </message>
    <message>
        <source>a number is not finite</source>
        <translation>a number is not finite</translation>
    </message>
    <message>
        <source>the swatches hold opaque colours</source>
        <translation>the swatches hold opaque colours</translation>
    </message>
    <message>
        <source>the text is longer than 1 KiB</source>
        <translation>the text is longer than 1 KiB</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>the text holds control characters</translation>
    </message>
</context>
<context>
    <name>huepick::PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick…</source>
        <translation>Asking the desktop portal whether it can pick…</translation>
    </message>
    <message>
        <source>Picking from the screen needs a desktop portal, and there is no session bus to reach one.</source>
        <translation>Picking from the screen needs a desktop portal, and there is no session bus to reach one.</translation>
    </message>
    <message>
        <source>Picking from the screen needs a desktop portal, and none answers.</source>
        <translation>Picking from the screen needs a desktop portal, and none answers.</translation>
    </message>
    <message>
        <source>The desktop portal cannot pick colours here: it has no Screenshot back end for this desktop.</source>
        <translation>The desktop portal cannot pick colours here: it has no Screenshot back end for this desktop.</translation>
    </message>
    <message>
        <source>The desktop portal&apos;s Screenshot version %1 cannot pick colours; that takes version %2.</source>
        <translation>The desktop portal&apos;s Screenshot version %1 cannot pick colours; that takes version %2.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour: %1</source>
        <translation>The desktop portal refused to pick a colour: %1</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>The desktop portal could not pick a colour.</translation>
    </message>
    <message>
        <source>The desktop portal answered without a colour.</source>
        <translation>The desktop portal answered without a colour.</translation>
    </message>
    <message>
        <source>The desktop portal answered with something other than three numbers (%1); the colour is left as it was.</source>
        <translation>The desktop portal answered with something other than three numbers (%1); the colour is left as it was.</translation>
    </message>
    <message>
        <source>The desktop portal answered with a colour of (%1, %2, %3), which is not three numbers from 0 to 1; the colour is left as it was.</source>
        <translation>The desktop portal answered with a colour of (%1, %2, %3), which is not three numbers from 0 to 1; the colour is left as it was.</translation>
    </message>
    <message>
        <source>The desktop portal gave no answer within %1 seconds; the colour is left as it was.</source>
        <translation>The desktop portal gave no answer within %1 seconds; the colour is left as it was.</translation>
    </message>
</context>
<context>
    <name>huepick::ScreenPickController</name>
    <message>
        <source>Pick from screen</source>
        <translation>Pick from screen</translation>
    </message>
</context>
<context>
    <name>huepick::SpokenChanges</name>
    <message>
        <source>Foreground %1</source>
        <extracomment>Said when the foreground colour changes; %1 is &quot;#RRGGBB&quot;.</extracomment>
        <translation>Foreground %1</translation>
    </message>
    <message>
        <source>Background %1</source>
        <extracomment>Said when the background colour changes; %1 is &quot;#RRGGBB&quot;.</extracomment>
        <translation>Background %1</translation>
    </message>
    <message>
        <source>Hue %1 %2</source>
        <extracomment>Said when another hue is selected: %1 is its row on the bar, from 0 at the top, %2 &quot;#RRGGBB&quot;.</extracomment>
        <translation>Hue %1 %2</translation>
    </message>
</context>
<context>
    <name>huepick::SpokenPoint</name>
    <message>
        <source>Arrow keys move the point, Enter takes the foreground colour there, Shift+Enter the background colour; Page Up and Page Down choose the hue.</source>
        <extracomment>What the point says before anything was picked: how the keys work.</extracomment>
        <translation>Arrow keys move the point, Enter takes the foreground colour there, Shift+Enter the background colour; Page Up and Page Down choose the hue.</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The accessible name of the keys&apos; point on the colour square.</extracomment>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchContrast</name>
    <message>
        <source>Copy contrast ratio</source>
        <translation>Copy contrast ratio</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchExchange</name>
    <message>
        <source>Swap colours</source>
        <translation>Swap colours</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Reset colours</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchMenu</name>
    <message>
        <source>Copy %1</source>
        <extracomment>A context-menu entry; %1 is the text copied, &quot;#FF8000&quot;, &quot;rgb(255, 128, 0)&quot;, &quot;hsl(30 100% 50%)&quot; or &quot;oklch(73.2% 0.186 53)&quot;.</extracomment>
        <translation>Copy %1</translation>
    </message>
</context>
<context>
    <name>huepick::WindowPlatform</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>huepick::X11ScreenPicker</name>
    <message>
        <source>There is no X server connection to pick from.</source>
        <translation>There is no X server connection to pick from.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; the pick could not start. Try again.</source>
        <translation>Another program holds the pointer or the keyboard; the pick could not start. Try again.</translation>
    </message>
    <message>
        <source>The X server would not tell where the pointer is.</source>
        <translation>The X server would not tell where the pointer is.</translation>
    </message>
    <message>
        <source>The X server would not give the pixel at (%1, %2).</source>
        <translation>The X server would not give the pixel at (%1, %2).</translation>
    </message>
</context>
</TS>
