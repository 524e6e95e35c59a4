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
<!-- core:ocr-unavailable -->
<context>
    <name>Varnethert</name>
    <message>
        <source>此版本尚未提供文字识别（OCR）功能</source>
        <translation>이 버전에서는 아직 문자 인식(OCR)을 사용할 수 없습니다</translation>
    </message>
</context>
<!-- /core:ocr-unavailable -->
</TS>
