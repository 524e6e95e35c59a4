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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Non è un PDF valido oppure il file è danneggiato</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>Il PDF è crittografato; inserire la password corretta</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Le impostazioni di sicurezza del PDF non consentono di aprirlo</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>I dati di pagina del PDF non sono validi</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Apertura non riuscita (codice di errore %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Errore interno: buffer mancante</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Il file non esiste: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Il file è vuoto o non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Impossibile aprire il file PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>Il file PDF non contiene pagine</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Intervallo di pagine non valido</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversione annullata</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversione non riuscita</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
