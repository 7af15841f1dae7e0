<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ContrastText</name>
    <message>
        <source>AA (AAA for large text)</source>
        <extracomment>The WCAG 2 levels a contrast reaches: AA for normal text, AAA for large text.</extracomment>
        <translation>AA (큰 글자는 AAA)</translation>
    </message>
    <message>
        <source>AA for large text only</source>
        <translation>큰 글자만 AA</translation>
    </message>
    <message>
        <source>fails AA</source>
        <translation>AA 미달</translation>
    </message>
    <message>
        <source>Contrast with foreground %1 — %2</source>
        <extracomment>%1 is the ratio such as &quot;4.6:1&quot;, %2 the WCAG 2 levels it reaches.</extracomment>
        <translation>전경색과의 대비 %1 — %2</translation>
    </message>
    <message>
        <source>Contrast with background %1 — %2</source>
        <translation>배경색과의 대비 %1 — %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HuePick</source>
        <translation>색상선택 예제</translation>
    </message>
    <message>
        <source>Pick a hue on the bar, then the foreground and background colours on the square.</source>
        <translation>막대에서 색조를 고른 다음, 사각형에서 전경색과 배경색을 고릅니다.</translation>
    </message>
    <message>
        <source>Hue bar</source>
        <translation>색조 막대</translation>
    </message>
    <message>
        <source>Press or drag with the left button to choose the hue of the colour square.</source>
        <translation>왼쪽 버튼으로 누르거나 끌어서 색상 사각형의 색조를 고릅니다.</translation>
    </message>
    <message>
        <source>Colour square</source>
        <translation>색상 사각형</translation>
    </message>
    <message>
        <source>Press or drag with the left button to set the foreground colour, with the right button the background colour.</source>
        <translation>왼쪽 버튼으로 누르거나 끌면 전경색을, 오른쪽 버튼으로 누르거나 끌면 배경색을 정합니다.</translation>
    </message>
    <message>
        <source>Selected colours</source>
        <translation>선택된 색상</translation>
    </message>
    <message>
        <source>The selected colours: foreground, then background.</source>
        <translation>선택된 색상: 전경색, 그다음 배경색입니다.</translation>
    </message>
    <message>
        <source>Render time</source>
        <translation>렌더링 시간</translation>
    </message>
    <message>
        <source>How long the last painting of the colour square took.</source>
        <translation>색상 사각형을 마지막으로 그리는 데 걸린 시간입니다.</translation>
    </message>
    <message>
        <source>Foreground colour</source>
        <translation>전경색</translation>
    </message>
    <message>
        <source>The colour last taken from the square with the left button, or picked from the screen.</source>
        <translation>왼쪽 버튼으로 사각형에서 가져오거나 화면에서 고른 마지막 색입니다.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>The colour last taken from the square with the right button, or picked from the screen.</source>
        <translation>오른쪽 버튼으로 사각형에서 가져오거나 화면에서 고른 마지막 색입니다.</translation>
    </message>
</context>
<context>
    <name>huepick::ColourPaste</name>
    <message>
        <source>No colour dropped: %1</source>
        <extracomment>Shown beside a swatch and said when a drop onto it is refused; %1 is the reason.</extracomment>
        <translation>색상을 놓지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <extracomment>A swatch&apos;s menu entry; %1 is the colour it would take, &quot;#RRGGBB&quot;.</extracomment>
        <translation>%1 붙여넣기</translation>
    </message>
    <message>
        <source>Paste colour</source>
        <translation>색상 붙여넣기</translation>
    </message>
    <message>
        <source>The clipboard holds no colour: %1</source>
        <extracomment>The tooltip of a disabled &quot;Paste colour&quot;; %1 is the reason.</extracomment>
        <translation>클립보드에 색상이 없습니다: %1</translation>
    </message>
    <message>
        <source>No colour pasted: %1</source>
        <extracomment>Shown beside a swatch and said when a paste into it is refused; %1 is the reason.</extracomment>
        <translation>색상을 붙여넣지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>huepick::HorizontalScrolling</name>
    <message>
        <source>Horizontal scrolling</source>
        <translation>가로 스크롤</translation>
    </message>
    <message>
        <source>Shown while the window is too narrow for all of its controls.</source>
        <translation>창이 너무 좁아 모든 컨트롤을 보여 줄 수 없을 때 나타납니다.</translation>
    </message>
</context>
<context>
    <name>huepick::Magnifier</name>
    <message>
        <source>Magnifier</source>
        <translation>돋보기</translation>
    </message>
</context>
<context>
    <name>huepick::MimeColour</name>
    <message>
        <source>there is neither a colour nor text</source>
        <translation>색상도 텍스트도 없습니다</translation>
    </message>
    <message>
        <source>the text is not one colour</source>
        <translation>텍스트가 색상 하나가 아닙니다</translation>
    </message>
    <message>
        <source>unknown colour name</source>
        <translation>알 수 없는 색상 이름입니다</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>인수의 개수가 맞지 않습니다</translation>
    </message>
    <message>
        <source>an argument of the wrong kind</source>
        <translation>인수의 종류가 맞지 않습니다</translation>
    </message>
    <message>
        <source>a number is not finite</source>
        <translation>유한하지 않은 숫자가 있습니다</translation>
    </message>
    <message>
        <source>the swatches hold opaque colours</source>
        <translation>견본에는 불투명한 색상만 담깁니다</translation>
    </message>
    <message>
        <source>the text is longer than 1 KiB</source>
        <translation>텍스트가 1 KiB보다 깁니다</translation>
    </message>
    <message>
        <source>the text holds control characters</source>
        <translation>텍스트에 제어 문자가 있습니다</translation>
    </message>
</context>
<context>
    <name>huepick::PortalScreenPicker</name>
    <message>
        <source>Asking the desktop portal whether it can pick…</source>
        <translation>데스크톱 포털에 색을 고를 수 있는지 묻는 중…</translation>
    </message>
    <message>
        <source>Picking from the screen needs a desktop portal, and there is no session bus to reach one.</source>
        <translation>화면에서 고르려면 데스크톱 포털이 필요한데, 포털에 닿을 세션 버스가 없습니다.</translation>
    </message>
    <message>
        <source>Picking from the screen needs a desktop portal, and none answers.</source>
        <translation>화면에서 고르려면 데스크톱 포털이 필요한데, 응답하는 포털이 없습니다.</translation>
    </message>
    <message>
        <source>The desktop portal cannot pick colours here: it has no Screenshot back end for this desktop.</source>
        <translation>데스크톱 포털이 여기서는 색을 고를 수 없습니다: 이 데스크톱을 위한 Screenshot 백엔드가 없습니다.</translation>
    </message>
    <message>
        <source>The desktop portal&apos;s Screenshot version %1 cannot pick colours; that takes version %2.</source>
        <translation>데스크톱 포털의 Screenshot 버전 %1은(는) 색을 고를 수 없습니다; 버전 %2이(가) 필요합니다.</translation>
    </message>
    <message>
        <source>The desktop portal refused to pick a colour: %1</source>
        <translation>데스크톱 포털이 색 고르기를 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>데스크톱 포털이 색을 고르지 못했습니다.</translation>
    </message>
    <message>
        <source>The desktop portal answered without a colour.</source>
        <translation>데스크톱 포털이 색 없이 응답했습니다.</translation>
    </message>
    <message>
        <source>The desktop portal answered with something other than three numbers (%1); the colour is left as it was.</source>
        <translation>데스크톱 포털이 세 개의 숫자가 아닌 것(%1)으로 응답했습니다; 색은 그대로입니다.</translation>
    </message>
    <message>
        <source>The desktop portal answered with a colour of (%1, %2, %3), which is not three numbers from 0 to 1; the colour is left as it was.</source>
        <translation>데스크톱 포털이 (%1, %2, %3) 색으로 응답했는데, 0에서 1 사이의 숫자 세 개가 아닙니다; 색은 그대로입니다.</translation>
    </message>
    <message>
        <source>The desktop portal gave no answer within %1 seconds; the colour is left as it was.</source>
        <translation>데스크톱 포털이 %1초 안에 응답하지 않았습니다; 색은 그대로입니다.</translation>
    </message>
</context>
<context>
    <name>huepick::ScreenPickController</name>
    <message>
        <source>Pick from screen</source>
        <translation>화면에서 고르기</translation>
    </message>
</context>
<context>
    <name>huepick::SpokenChanges</name>
    <message>
        <source>Foreground %1</source>
        <extracomment>Said when the foreground colour changes; %1 is &quot;#RRGGBB&quot;.</extracomment>
        <translation>전경색 %1</translation>
    </message>
    <message>
        <source>Background %1</source>
        <extracomment>Said when the background colour changes; %1 is &quot;#RRGGBB&quot;.</extracomment>
        <translation>배경색 %1</translation>
    </message>
    <message>
        <source>Hue %1 %2</source>
        <extracomment>Said when another hue is selected: %1 is its row on the bar, from 0 at the top, %2 &quot;#RRGGBB&quot;.</extracomment>
        <translation>색조 %1 %2</translation>
    </message>
</context>
<context>
    <name>huepick::SpokenPoint</name>
    <message>
        <source>Arrow keys move the point, Enter takes the foreground colour there, Shift+Enter the background colour; Page Up and Page Down choose the hue.</source>
        <extracomment>What the point says before anything was picked: how the keys work.</extracomment>
        <translation>화살표 키로 점을 옮기고, Enter로 그 자리의 색을 전경색으로, Shift+Enter로 배경색으로 가져옵니다. Page Up과 Page Down으로 색조를 고릅니다.</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The accessible name of the keys&apos; point on the colour square.</extracomment>
        <translation>선택 점</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchContrast</name>
    <message>
        <source>Copy contrast ratio</source>
        <translation>대비율 복사</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchExchange</name>
    <message>
        <source>Swap colours</source>
        <translation>색상 맞바꾸기</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>색상 초기화</translation>
    </message>
</context>
<context>
    <name>huepick::SwatchMenu</name>
    <message>
        <source>Copy %1</source>
        <extracomment>A context-menu entry; %1 is the text copied, &quot;#FF8000&quot;, &quot;rgb(255, 128, 0)&quot;, &quot;hsl(30 100% 50%)&quot; or &quot;oklch(73.2% 0.186 53)&quot;.</extracomment>
        <translation>%1 복사</translation>
    </message>
</context>
<context>
    <name>huepick::WindowPlatform</name>
    <message>
        <source>%1 ms</source>
        <translation>%1밀리초</translation>
    </message>
</context>
<context>
    <name>huepick::X11ScreenPicker</name>
    <message>
        <source>There is no X server connection to pick from.</source>
        <translation>고를 X 서버 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard; the pick could not start. Try again.</source>
        <translation>다른 프로그램이 포인터나 키보드를 잡고 있어 고르기를 시작하지 못했습니다. 다시 해 보십시오.</translation>
    </message>
    <message>
        <source>The X server would not tell where the pointer is.</source>
        <translation>X 서버가 포인터의 위치를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The X server would not give the pixel at (%1, %2).</source>
        <translation>X 서버가 (%1, %2)의 픽셀을 주지 않았습니다.</translation>
    </message>
</context>
</TS>
