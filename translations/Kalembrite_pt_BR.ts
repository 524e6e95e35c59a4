<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Caminho de entrada ou de saída inválido</translation>
    </message>
</context>
<!-- /core:records -->
</TS>
