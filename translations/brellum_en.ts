<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>StatusReadout</name>
    <message numerus="yes">
        <source>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln spheres   energy K %4  U %5  E %6</source>
        <translation>
            <numerusform>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln sphere   energy K %4  U %5  E %6</numerusform>
            <numerusform>%1 frames/s   %2 steps/s   interaction %3 ms/frame   %Ln spheres   energy K %4  U %5  E %6</numerusform>
        </translation>
    </message>
</context>
</TS>
