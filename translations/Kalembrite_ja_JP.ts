<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>入力または出力のパスが無効です</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>サポートされていない変換の種類です</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>内蔵の変換に失敗しました：%1
拡張変換（pdf2docx）も失敗しました：%2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
