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
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo di conversione non supportato</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Conversione integrata non riuscita: %1
Anche la conversione avanzata (pdf2docx) non è riuscita: %2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
