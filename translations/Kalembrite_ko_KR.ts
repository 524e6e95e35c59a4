<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>입력 또는 출력 경로가 잘못되었습니다</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>지원되지 않는 변환 유형입니다</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>변환에 실패했습니다</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>내장 변환 실패: %1
고급 변환(pdf2docx)도 실패: %2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
