<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- SPDX-FileCopyrightText: 2026 The Tetrafor developers -->
<!-- The page's own texts; those it shares with the window are in core/i18n. -->
<TS version="2.1" language="sk_SK">
<context>
    <name>Tetrafor::Page</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The exercise has ended. You can close this page.</source>
        <translation>Cvičenie sa skončilo. Túto stránku môžete zavrieť.</translation>
    </message>
</context>
</TS>
