<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <source>The colour last taken from the square with the left button.</source>
        <translation>왼쪽 버튼으로 사각형에서 마지막으로 가져온 색입니다.</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>The colour last taken from the square with the right button.</source>
        <translation>오른쪽 버튼으로 사각형에서 마지막으로 가져온 색입니다.</translation>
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
    <name>huepick::SwatchMenu</name>
    <message>
        <source>Copy %1</source>
        <extracomment>A context-menu entry; %1 is the text copied, &quot;#FF8000&quot; or &quot;rgb(255, 128, 0)&quot;.</extracomment>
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
</TS>
