<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>輸入或輸出路徑無效</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>不支援的轉換類型</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>內建轉換失敗：%1
增強轉換（pdf2docx）亦失敗：%2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
