<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Chemin d'entrée ou de sortie non valide</translation>
    </message>
</context>
<!-- /core:records -->
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>PDF non valide ou fichier endommagé</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>Le PDF est chiffré ; saisissez le mot de passe correct</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Les paramètres de sécurité du PDF ne permettent pas de l'ouvrir</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Les données de page du PDF ne sont pas valides</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Échec de l'ouverture (code d'erreur %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Erreur interne : tampon manquant</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Le fichier n'existe pas : %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Le fichier est vide ou n'a pas pu être lu</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Impossible d'ouvrir le fichier PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>Le fichier PDF ne contient aucune page</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Plage de pages non valide</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversion annulée</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Échec de la conversion</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
