<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>Eingabedatei existiert nicht: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>DOCX-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>PPTX-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>XLSX-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Die PDF-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Das PDF kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>DOCX-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>XLSX-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>PPTX-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Ausgabedatei kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>Das Zusammenführen von Bildern zu einer PDF ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>Die eingebaute Office-zu-PDF-Engine ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>OCR-Bild existiert nicht</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Anfrage kann nicht an den PaddleOCR-Prozess gesendet werden</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR hat nicht rechtzeitig geantwortet; prüfen Sie die Installation: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR hat ungültige Daten geliefert</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>PaddleOCR-Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>Die PaddleOCR-Umgebung ist nicht bereit</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>PaddleOCR-Prozess kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Zeitüberschreitung beim Start der OCR. Führen Sie aus: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Zeitüberschreitung beim Start von PaddleOCR. Führen Sie aus: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>Initialisierung des PaddleOCR-Workers fehlgeschlagen</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR konnte die PDF-Seite nicht rendern</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR konnte das PNG-Bild nicht kodieren</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Temporärer OCR-Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Temporäres OCR-Bild kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Ungültige PDF-Seite</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>GIF-Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Ungültige HEIC-Bilddaten</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>HEIC-Dekodierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>ICO-Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>PDF-Komprimierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>PDF-Datei konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>Die PDF-Datei enthält keine Seiten zum Komprimieren</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Unvollständige TGA-RLE-Daten</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Beschädigter TGA-Header</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Ungültige TGA-Abmessungen</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>TGA-Datei zu kurz</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>TIFF-Pixelformat konnte nicht festgelegt werden</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>TIFF-Frame konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>TIFF-Frame konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>TIFF-Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>WebP-Pixelformat konnte nicht festgelegt werden</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>WebP-Frame konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>WebP-Frame konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>WebP-Datei konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Nicht unterstütztes TGA-RLE-Format</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Nicht unterstütztes TGA-Pixelformat</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Nicht unterstützter TGA-Typ</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>GIF konnte nicht gespeichert werden: WIC und das Qt-Plugin (qgif.dll) wurden versucht.</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>ICO konnte nicht gespeichert werden: WIC und das Qt-Plugin (qico.dll) wurden versucht.</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>TGA konnte nicht gespeichert werden: weder der eingebaute Encoder noch das Qt-Plugin (qtga.dll) waren erfolgreich.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>TIFF konnte nicht gespeichert werden: Das Qt-TIFF-Plugin (qtiff.dll) fehlt. WIC wurde ebenfalls erfolglos versucht.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>WebP konnte nicht gespeichert werden: Das Qt-WebP-Plugin (qwebp.dll) fehlt. WIC wurde ebenfalls erfolglos versucht (erfordert Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Bild konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Pixelformat konnte nicht festgelegt werden</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>TGA konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>TIFF-Pixel konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>WebP-Pixel konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Pixel konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>Das Bild ist leer</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Ungültige Bildabmessungen</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>Das Bild enthält keine Frames</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Frame konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>GIF-Encoder kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>ICO-Encoder kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>PDF-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>TIFF-Frame kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>TIFF-Encoder kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>WebP-Frame kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>WebP-Encoder kann nicht erstellt werden (erfordert Windows 10 1809 oder neuer)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Neue PDF-Seite kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Encoder-Frame kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>HEIF-Decoder kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>HEIC/HEIF-Bild kann nicht geladen werden</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>HEIC/HEIF kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Bild kann nicht geladen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Bilddatei kann nicht geladen werden: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Seite %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>HEIC/HEIF-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>TGA-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Ausgabedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>QImage kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>TGA-Pixel können nicht dekodiert werden</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>HEIC-Hauptbild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Bild-Frame kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>Keine Bilder zum Konvertieren</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Seite %1 konnte nicht gerendert werden</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Encoder-Frame konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM benötigt einen VP8/VP9-Encoder (libvpx); dieses FFmpeg enthält kein libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg hat keine gültige Ausgabedatei erzeugt</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>ffmpeg-Konvertierung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg hat lange keinen Fortschritt gemacht und wurde beendet</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Ausweichen auf externes ffmpeg: Verwenden Sie für Aufträge mit Video WebM oder stellen Sie sicher, dass die eingebauten FFmpeg-Encoder verfügbar sind.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>GIF-Encoder nicht gefunden</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>Kein Videostream gefunden</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Video-Encoder nicht gefunden</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Video-Decoder nicht gefunden</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>Kein Audiostream gefunden</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Audio-Encoder nicht gefunden</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Audio-Decoder nicht gefunden</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Dateikopf kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>GIF-Ausgabekontext kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Bildskalierungskontext kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Videoskalierungskontext kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Ausgabekontext kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Audio-FIFO kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Audio-Resampling kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>ffmpeg kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>libvpx-Encoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>GIF-Encoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Video-Encoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Video-Decoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Eingabedatei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Ausgabedatei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Audio-Encoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Audio-Decoder kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Streaminformationen können nicht gelesen werden: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Die vorhandene Ausgabedatei kann nicht ersetzt werden; schließen Sie das Programm, das sie verwendet, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>Es wurden keine gültigen Audio-/Video-Konvertierungsparameter angegeben</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>Das Video enthält kein Bild, das in das GIF geschrieben werden könnte</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>Die Bildgröße des Videos ist ungültig</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Bitte verwenden Sie eine FFmpeg-Version mit libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Legen Sie ein vollständiges ffmpeg in den Programmordner oder dessen Unterordner tools, oder in den System-PATH.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Konvertierung abgebrochen</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>Die Ausgabedatei ist ungültig oder leer</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (MP3 benötigt ein FFmpeg mit libmp3lame oder ein ffmpeg-Programm neben der Anwendung)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>Die Datei ist größer, als der Zieldatenträger erlaubt</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>Der Ausgabeordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>Keine Berechtigung, in den Ausgabeordner zu schreiben</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>Am Ausgabeort gibt es bereits einen Ordner mit demselben Namen</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>Der Ausgabeordner existiert nicht</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Die Ausgabedatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>Die Ausgabe enthält kein Videobild: Die Videodaten der Eingabe lassen sich nicht dekodieren</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>Die Ausgabe enthält kein Audiosample: Die Audiodaten der Eingabe lassen sich nicht dekodieren</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Die Datei ist unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>Die Datei ist unvollständig oder beschädigt: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>Die integrierte Engine konnte keinen Text und kein Bild des Dokuments darstellen</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>Die Datei ist leer (0 Byte): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>Die Farbtabelle der TGA-Datei ist ungültig</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>Das Bild ist zu groß (%1 × %2 Pixel), um verarbeitet zu werden</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Kein erkanntes Bildformat oder eine Variante, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>Die Bilddaten sind beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>vorzeichenlose Ganzzahlen</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>vorzeichenbehaftete Ganzzahlen</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>komplexer oder unbekannter Typ</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Nicht unterstützte TIFF-Variante: %1 Samples pro Pixel, %2 Bit pro Sample (%3), Kompression %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Einige Inhalte konnten nicht gezeichnet werden (WMF/EMF-Bilder, Diagramme oder Zeichnungen)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>Die Arbeitsmappe ist zu groß: Zellen oder Text überschreiten die umwandelbare Grenze</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Wiedergabelisten und Dateilisten werden als Eingabe nicht unterstützt</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>Das Bild ist zu groß (%1 × %2 Pixel), um umgewandelt zu werden</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>Das Programm ffmpeg wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Installieren Sie ffmpeg (Debian: apt install ffmpeg) oder legen Sie es in den Programmordner oder dessen Unterordner tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Videoformat konvertieren</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video zu GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video zu Audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF zu Video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Video komprimieren</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Audioformat konvertieren</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Audio komprimieren</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Bildformat konvertieren</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Bilder komprimieren</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF zu Bild</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF zu Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF zu Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF zu PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF zu TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF zu HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Bild zu PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word zu PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel zu PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT zu PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word zu Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word zu PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word zu HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel zu Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT zu Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Formatkonvertierung</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Alle Videodateien (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4-Dateien (*.mp4);;AVI-Dateien (*.avi);;MKV-Dateien (*.mkv);;MOV-Dateien (*.mov);;WMV-Dateien (*.wmv);;FLV-Dateien (*.flv);;WebM-Dateien (*.webm);;GIF-Dateien (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Alle Audiodateien (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3-Dateien (*.mp3);;AAC-Dateien (*.aac);;WAV-Dateien (*.wav);;FLAC-Dateien (*.flac);;OGG-Dateien (*.ogg);;WMA-Dateien (*.wma);;M4A-Dateien (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Alle Bilddateien (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG-Dateien (*.jpg *.jpeg);;PNG-Dateien (*.png);;BMP-Dateien (*.bmp);;TIFF-Dateien (*.tif *.tiff);;WebP-Dateien (*.webp);;GIF-Dateien (*.gif);;HEIC-Dateien (*.heic *.heif);;ICO-Dateien (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>PDF-Dateien (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Alle Bilddateien (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG-Dateien (*.jpg *.jpeg);;PNG-Dateien (*.png);;BMP-Dateien (*.bmp);;TIFF-Dateien (*.tif *.tiff);;HEIC-Dateien (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Excel-Dateien (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>PowerPoint-Dateien (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Word-Dateien (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Alle unterstützten Dateien (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Dokumente (*.pdf *.docx *.xlsx *.pptx);;Bilder (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Videos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Audiodateien (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Zurück zur Startseite</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Dateien hier ablegen</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>oder auf „Dateien hinzufügen“ klicken</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Ausgabequalität</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Zu einem Bild zusammenfügen</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>DPI ändern</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Ausgabebreite</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>OCR-Erkennung (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinesisch und Englisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>Text zuerst</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Layout zuerst</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>PDF-Passwort</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>起</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Standard: Ordner der Quelldatei</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Zu einer PDF zusammenführen</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Komprimierungsqualität</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Für gescannte oder reine Bild-PDFs. Erfordert Python 3.9+.
Wenn models\ocr neben der exe bereits det.onnx / rec.onnx / ppocr_keys_v1.txt enthält</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
andernfalls PaddleOCR verwenden:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Unterstützte Formate: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>Für die aktuelle Konvertierung gibt es keine erkannten Eingabeformate</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> usw.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>Im Ordner „%1“ wurden keine unterstützten Dateien gefunden.

Unterstützte Formate: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>Keine Dateien zum Hinzufügen. Prüfen Sie, ob der Dateityp zur aktuellen Konvertierung passt.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Quelldatei öffnen</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Bitte zuerst die zu konvertierenden Dateien hinzufügen</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR nicht verfügbar</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Bitte Abhängigkeiten installieren und erneut versuchen:
pip install -r ocr/requirements.txt
(Python 3.9+ muss installiert sein)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Bitte in der Liste die zu konvertierenden Dateien ankreuzen (oder neue hinzufügen)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Fertig</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Wird gestoppt...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Konvertierung gestoppt.
Erfolgreich: %1
Fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Konvertierung abgeschlossen.
Erfolgreich: %1
Fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Konvertierungsergebnis</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Fertig</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>%1 Datei(en) übersprungen (%2): „%3“ nimmt Dateien dieses Typs nicht an</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 übersprungen: „%2“ nimmt Dateien dieses Typs nicht an</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Gewählten Ordner entfernen</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Für gescannte oder reine Bild-PDFs. Benötigt python3 und tesseract mit seinen Sprachpaketen
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Installieren Sie das Benötigte und versuchen Sie es erneut:
python3 sowie tesseract mit den nötigen Sprachpaketen
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Konvertierung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Konvertierung wählen</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Video umwandeln</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Audio umwandeln</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Bild umwandeln</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Aus PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>Nach PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office-Umwandlung</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video in Audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF in Video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Video komprimieren</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Audio komprimieren</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Bild komprimieren</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF in Bild</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF in Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF in Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF in PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF in TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF in HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Bild in PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word in PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel in PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT in PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word in Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word in PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word in HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel in Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT in Word</translation>
    </message>
</context>
<context>
    <name>Kalembrite</name>
    <message>
        <source>Kalembrite</source>
        <translation>Kalembrite</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Nach der Konvertierung herunterfahren</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite hat die Stapelkonvertierung abgeschlossen. Das System wird in 60 Sekunden heruntergefahren.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Herunterfahren in 60 Sekunden geplant (zum Abbrechen shutdown /a in cmd ausführen)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Herunterfahren in 60 Sekunden geplant (zum Abbrechen shutdown -c in einem Terminal ausführen)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Das Herunterfahren konnte nicht gestartet werden. Bitte Berechtigungen prüfen.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Bitte wählen Sie zuerst auf der Startseite eine Konvertierung.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Über Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Lokales Werkzeug zur Formatkonvertierung.

OCR (optional): erfordert Python und PaddleOCR.
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
Lokaler Dateiformat-Konverter.

OCR (optional): benötigt python3 und tesseract mit seinen Sprachpaketen.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Standard-Ausgabeordner</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Standard-OCR-Sprache</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>PDF-Passwörter für die Sitzung merken</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Protokolldatei schreiben (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>LibreOffice für Office nach PDF bevorzugen (zuerst ein portables LibreOffice\ neben der exe; bei Fehlern die eingebaute Engine)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinesisch und Englisch</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>LibreOffice für Office zu PDF bevorzugen (zuerst eines neben dem Programm, dann ein installiertes; bei Fehler integrierte Engine)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Nicht unterstützte Konvertierungsart</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Integrierte Konvertierung fehlgeschlagen: %1
Erweiterte Konvertierung (pdf2docx) ebenfalls fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Ungültiger Eingabe- oder Ausgabepfad</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Keine gültige PDF-Datei oder die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>Die PDF-Datei ist verschlüsselt; bitte das richtige Passwort eingeben</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Die Sicherheitseinstellungen der PDF-Datei erlauben das Öffnen nicht</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Die Seitendaten der PDF-Datei sind ungültig</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Öffnen fehlgeschlagen (Fehlercode %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Interner Fehler: Puffer fehlt</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Die Datei ist leer oder konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Die PDF-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>Die PDF-Datei hat keine Seiten</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Ungültiger Seitenbereich</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Konvertierung abgebrochen</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Die Datei ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Die Office-Datei kann nicht gelesen werden (möglicherweise kein gültiges OOXML, oder die Datei ist beschädigt)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>Das Ausgabepaket ist bereits geöffnet</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>Das Ausgabepaket ist nicht geöffnet</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Die temporäre Ausgabedatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Die vorhandene Datei kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Die Ausgabedatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>Das erweiterte PDF-Konvertierungsskript (tools/pdf2docx_convert.py) oder Python wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>Die Eingabe-PDF existiert nicht</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Python kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>Die erweiterte PDF-Konvertierung ist abgelaufen oder wurde abgebrochen</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>pdf2docx-Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python nicht gefunden. Installieren Sie Python 3.9+ und fügen Sie es zu PATH hinzu</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py nicht gefunden</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Lokale PP-OCR-ONNX-Modelle gefunden; installieren Sie: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>Die Datei ist leer (0 Byte) und kann nicht konvertiert werden</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>Die Datei ist kennwortgeschützt und kann nicht konvertiert werden</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>Die komprimierte Datei (%1) ist nicht kleiner als das Original (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>Der Text der gescannten Seiten konnte nicht erkannt werden: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>Der Text von Seite %1 wurde nicht erkannt: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice nicht gefunden</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Temporärer Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Eingabedatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>Zeitüberschreitung bei der LibreOffice-Konvertierung</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>LibreOffice-Konvertierung abgebrochen</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>Die Ausgabe von LibreOffice ist kein gültiges PDF</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>Das von LibreOffice erzeugte PDF lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Ausgabedatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice konnte diese Datei nicht öffnen (sie ist möglicherweise beschädigt, kennwortgeschützt oder in einem nicht unterstützten Format)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice hat keine Ausgabedatei erzeugt</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Eine alte .doc-Datei benötigt LibreOffice, das nicht verfügbar ist: Installieren Sie LibreOffice oder speichern Sie die Datei in Word als .docx und konvertieren Sie diese</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Integrierte Engine: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
</TS>
