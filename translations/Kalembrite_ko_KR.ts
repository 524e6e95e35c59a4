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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>올바른 PDF가 아니거나 파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF가 암호화되어 있습니다. 올바른 암호를 입력하세요</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>PDF 보안 설정으로 인해 열 수 없습니다</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>PDF 페이지 데이터가 잘못되었습니다</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>열기 실패(오류 코드 %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>내부 오류: 버퍼가 없습니다</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>파일이 비어 있거나 읽지 못했습니다</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>PDF 파일에 페이지가 없습니다</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>페이지 범위가 잘못되었습니다</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>변환이 취소되었습니다</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>변환에 실패했습니다</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
