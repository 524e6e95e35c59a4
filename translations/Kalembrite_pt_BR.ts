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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Não é um PDF válido ou o arquivo está danificado</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>O PDF está criptografado; digite a senha correta</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>As configurações de segurança do PDF não permitem abri-lo</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Os dados de página do PDF são inválidos</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Falha ao abrir (código de erro %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Erro interno: buffer ausente</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>O arquivo não existe: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>O arquivo está vazio ou não pôde ser lido</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Não é possível abrir o arquivo PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>O arquivo PDF não tem páginas</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Intervalo de páginas inválido</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversão cancelada</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Falha na conversão</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
