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
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo de conversão não suportado</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>A conversão integrada falhou: %1
A conversão avançada (pdf2docx) também falhou: %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Escolha uma conversão</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Converter imagem</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>De PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>Para PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversão Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vídeo p/ áudio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF para vídeo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Comprimir áudio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Comprimir imagem</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF para imagem</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF para Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF para Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF para PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF para TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF para HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Imagem p/ PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word para PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel para PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT para PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word p/ Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word para PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word p/ HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel p/ Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT para Word</translation>
    </message>
</context>
</TS>
