<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Percorso di input o di output non valido</translation>
    </message>
</context>
<!-- /core:records -->
</TS>
