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
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>변환 기능 선택</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>이미지 변환</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>PDF에서 변환</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>PDF로 변환</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office 변환</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>동영상→GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>동영상→오디오</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF→동영상</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>오디오 압축</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>이미지 압축</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF→이미지</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF→Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF→Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF→PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF→TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF→HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>이미지→PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word→PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel→PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT→PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word→Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word→PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word→HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel→Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT→Word</translation>
    </message>
</context>
</TS>
