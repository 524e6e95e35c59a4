<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>Il file di input non esiste: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>Impossibile analizzare il file DOCX</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>Impossibile analizzare il file PPTX</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>Impossibile analizzare il file XLSX</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Impossibile generare il file PDF</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Impossibile generare il PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>Impossibile generare il file DOCX</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>Impossibile generare il file XLSX</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>Impossibile generare il file PPTX</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Impossibile creare il file di output: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>L&apos;unione di immagini in un unico PDF non è ancora disponibile</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>Il motore integrato da Office a PDF non è ancora disponibile</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>L&apos;immagine OCR non esiste</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Impossibile inviare la richiesta al processo PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR non ha risposto in tempo; verifica l&apos;installazione: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR ha restituito dati non validi</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>Riconoscimento PaddleOCR non riuscito</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>L&apos;ambiente PaddleOCR non è pronto</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>Impossibile avviare il processo PaddleOCR: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Timeout all&apos;avvio dell&apos;OCR. Esegui: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Timeout all&apos;avvio di PaddleOCR. Esegui: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>Inizializzazione del worker PaddleOCR non riuscita</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>L&apos;OCR non è riuscito a eseguire il rendering della pagina PDF</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>L&apos;OCR non è riuscito a codificare l&apos;immagine PNG</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Impossibile creare la cartella temporanea dell&apos;OCR</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Impossibile scrivere l&apos;immagine temporanea dell&apos;OCR</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Pagina PDF non valida</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>Impossibile finalizzare il file GIF</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Dati immagine HEIC non validi</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>Decodifica HEIC non riuscita: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>Impossibile finalizzare il file ICO</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>Compressione PDF non riuscita</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>Impossibile generare il file PDF</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>Il PDF non contiene pagine da comprimere</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Dati RLE TGA incompleti</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Intestazione TGA danneggiata</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Dimensioni TGA non valide</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>File TGA troppo corto</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>Impossibile impostare il formato pixel TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>Inizializzazione del fotogramma TIFF non riuscita</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>Impossibile finalizzare il fotogramma TIFF</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>Impossibile finalizzare il file TIFF</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>Impossibile impostare il formato pixel WebP</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>Inizializzazione del fotogramma WebP non riuscita</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>Impossibile finalizzare il fotogramma WebP</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>Impossibile finalizzare il file WebP</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Formato RLE TGA non supportato</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Formato pixel TGA non supportato</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Tipo TGA non supportato</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Salvataggio GIF non riuscito: provati WIC e il plug-in Qt (qgif.dll).</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Salvataggio ICO non riuscito: provati WIC e il plug-in Qt (qico.dll).</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Salvataggio TGA non riuscito: né il codificatore integrato né il plug-in Qt (qtga.dll) hanno funzionato.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Salvataggio TIFF non riuscito: manca il plug-in TIFF di Qt (qtiff.dll). Anche WIC è stato provato, senza successo.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Salvataggio WebP non riuscito: manca il plug-in WebP di Qt (qwebp.dll). Anche WIC è stato provato, senza successo (richiede Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Impossibile salvare l&apos;immagine: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Impossibile impostare il formato pixel</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>Scrittura TGA non riuscita</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>Scrittura dei pixel TIFF non riuscita</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>Scrittura dei pixel WebP non riuscita</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Scrittura dei pixel non riuscita</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>L&apos;immagine è vuota</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Dimensioni dell&apos;immagine non valide</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>L&apos;immagine non contiene fotogrammi</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Impossibile finalizzare il fotogramma</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>Impossibile creare il codificatore GIF</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>Impossibile creare il codificatore ICO</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>Impossibile creare il file PDF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>Impossibile creare il fotogramma TIFF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>Impossibile creare il codificatore TIFF</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>Impossibile creare il fotogramma WebP</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>Impossibile creare il codificatore WebP (richiede Windows 10 1809 o successivo)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Impossibile creare una nuova pagina PDF</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Impossibile creare il fotogramma di codifica</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>Impossibile inizializzare il decodificatore HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>Impossibile caricare l&apos;immagine HEIC/HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>Impossibile caricare HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Impossibile caricare l&apos;immagine: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Impossibile caricare il file immagine: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Impossibile caricare la pagina %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>Impossibile aprire il file HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Impossibile aprire il file PDF</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>Impossibile aprire il file TGA</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Impossibile aprire il file di output</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>Impossibile costruire la QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>Impossibile decodificare i pixel TGA</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>Impossibile leggere l&apos;immagine principale HEIC: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Impossibile leggere il fotogramma dell&apos;immagine</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>Nessuna immagine da convertire</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Rendering della pagina %1 non riuscito</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Inizializzazione del fotogramma di codifica non riuscita</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM richiede un codificatore VP8/VP9 (libvpx); questo FFmpeg non include libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg non ha generato un file di output valido</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>Conversione ffmpeg non riuscita: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg non ha fatto progressi a lungo ed è stato terminato</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Ripiego su ffmpeg esterno: per i lavori con video usa WebM, oppure verifica che i codificatori FFmpeg integrati siano disponibili.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>Codificatore GIF non trovato</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>Nessun flusso video trovato</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Codificatore video non trovato</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Decodificatore video non trovato</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>Nessun flusso audio trovato</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Codificatore audio non trovato</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Decodificatore audio non trovato</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Impossibile scrivere l’intestazione del file: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>Impossibile creare il contesto di output GIF: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Impossibile creare il contesto di ridimensionamento dell’immagine</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Impossibile creare il contesto di ridimensionamento video</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Impossibile creare il contesto di output: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Impossibile creare la FIFO audio</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Impossibile inizializzare il ricampionamento audio</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>Impossibile avviare ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>Impossibile aprire il codificatore libvpx: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>Impossibile aprire il codificatore GIF: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Impossibile aprire il codificatore video: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Impossibile aprire il decodificatore video: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Impossibile aprire il file di input: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Impossibile aprire il file di output: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Impossibile aprire il codificatore audio: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Impossibile aprire il decodificatore audio: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Impossibile leggere le informazioni sui flussi: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Impossibile sostituire il file di output esistente; chiudi il programma che lo sta usando e riprova</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg non trovato. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>Non sono stati indicati parametri validi di conversione audio/video</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>Il video non contiene immagini da scrivere nella GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>Le dimensioni dell’immagine del video non sono valide</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Usa una versione di FFmpeg che includa libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Metti una versione completa di ffmpeg nella cartella del programma o nella sua sottocartella tools, oppure nel PATH di sistema.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversione annullata</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>Il file di output non è valido o è vuoto</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (l’MP3 richiede un FFmpeg con libmp3lame o un programma ffmpeg accanto all’applicazione)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>Il file supera la dimensione consentita dal disco di destinazione</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>La cartella di output è di sola lettura</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>Nessuna autorizzazione a scrivere nella cartella di output</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Il nome del file è troppo lungo</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>Nella posizione di output esiste già una cartella con lo stesso nome</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>La cartella di output non esiste</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Impossibile scrivere il file di output: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>L&apos;output non contiene alcun fotogramma video: i dati video dell&apos;input non possono essere decodificati</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>L&apos;output non contiene alcun campione audio: i dati audio dell&apos;input non possono essere decodificati</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Il file è incompleto o danneggiato</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>Il file è incompleto o danneggiato: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>Il motore integrato non è riuscito a disegnare alcun testo o immagine del documento</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>Il file è vuoto (0 byte): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>La tavolozza dei colori del TGA non è valida</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>L'immagine è troppo grande (%1 × %2 pixel) per essere elaborata</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Formato di immagine non riconosciuto, o una sua variante che questo programma non legge</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>I dati dell'immagine sono danneggiati o troncati</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>interi senza segno</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>interi con segno</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>virgola mobile</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>tipo complesso o sconosciuto</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Variante TIFF non supportata: %1 campioni per pixel, %2 bit per campione (%3), compressione %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Parte del contenuto non è stata disegnata (immagini WMF/EMF, grafici o disegni)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>La cartella di lavoro è troppo grande: celle o testo superano il limite convertibile</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Playlist ed elenchi di file non sono accettati come input</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>L’immagine è troppo grande (%1 × %2 pixel) per essere convertita</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>Programma ffmpeg non trovato. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Installa ffmpeg (Debian: apt install ffmpeg) oppure mettilo nella cartella del programma o nella sua sottocartella tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Conversione formato video</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video in audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF in video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compressione video</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Conversione formato audio</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compressione audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Conversione formato immagine</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compressione immagini</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF in immagine</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF in Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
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
        <translation>Compressione PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Immagine in PDF</translation>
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
    <message>
        <source>格式转换</source>
        <translation>Conversione formato</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Tutti i video (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;File MP4 (*.mp4);;File AVI (*.avi);;File MKV (*.mkv);;File MOV (*.mov);;File WMV (*.wmv);;File FLV (*.flv);;File WebM (*.webm);;File GIF (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Tutti i file audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;File MP3 (*.mp3);;File AAC (*.aac);;File WAV (*.wav);;File FLAC (*.flac);;File OGG (*.ogg);;File WMA (*.wma);;File M4A (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Tutte le immagini (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;File JPEG (*.jpg *.jpeg);;File PNG (*.png);;File BMP (*.bmp);;File TIFF (*.tif *.tiff);;File WebP (*.webp);;File GIF (*.gif);;File HEIC (*.heic *.heif);;File ICO (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>File PDF (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Tutte le immagini (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;File JPEG (*.jpg *.jpeg);;File PNG (*.png);;File BMP (*.bmp);;File TIFF (*.tif *.tiff);;File HEIC (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>File Excel (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>File PowerPoint (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>File Word (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Tutti i file supportati (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Documenti (*.pdf *.docx *.xlsx *.pptx);;Immagini (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Video (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Trascina qui i file</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>oppure fai clic su «Aggiungi file»</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Qualità di output</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Unisci in un&apos;immagine</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Modifica DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Invariato</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Larghezza di output</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>Riconoscimento OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Cinese e inglese</translation>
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
        <translation>Modalità</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>Priorità al testo</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Priorità al layout</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>Password PDF</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Facoltativa</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>起</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Per impostazione predefinita, la cartella del file di origine</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Scegli cartella di output</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Unisci in un unico PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Qualità di compressione</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Per PDF scansionati o composti da immagini. Richiede Python 3.9+.
Se models\ocr accanto all&apos;exe contiene già det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
altrimenti usa PaddleOCR:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Formati supportati: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>La conversione attuale non ha formati di input riconosciuti</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> ecc.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>Nessun file supportato nella cartella &quot;%1&quot;.

Formati supportati: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>Nessun file da aggiungere. Verifica che il tipo di file corrisponda alla conversione attuale.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Apri file di origine</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Apri cartella di output</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Cartella non trovata: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Aggiungi prima i file da convertire</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR non disponibile</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Installa le dipendenze e riprova:
pip install -r ocr/requirements.txt
(è richiesto Python 3.9+ installato)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Seleziona nell&apos;elenco i file da convertire (o aggiungine di nuovi)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Fatto</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Interruzione...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Conversione interrotta.
Riusciti: %1
Non riusciti: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Conversione completata.
Riusciti: %1
Non riusciti: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Risultato della conversione</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Completato</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>%1 file ignorati (%2): "%3" non accetta file di questo tipo</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 ignorato: "%2" non accetta file di questo tipo</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Predefinita: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Cancella la cartella scelta</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Per PDF scansionati o di sole immagini. Richiede python3 e tesseract con i suoi pacchetti di lingua
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Installa quanto necessario e riprova:
python3, e tesseract con i pacchetti di lingua necessari
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Conversione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Scegli una conversione</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Converti immagine</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Da PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>In PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversione Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video in audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF in video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Comprimi video</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Comprimi audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Comprimi immagine</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF in immagine</translation>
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
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Immagine in PDF</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Aggiungi file...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Spegni il computer al termine</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite ha completato la conversione in blocco. Il sistema si spegnerà tra 60 secondi.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Spegnimento programmato tra 60 secondi (esegui shutdown /a in cmd per annullare)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Spegnimento programmato tra 60 secondi (esegui shutdown -c in un terminale per annullare)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Impossibile avviare lo spegnimento del sistema. Controlla i permessi.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Scegli prima una conversione nella pagina iniziale.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Informazioni su Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Strumento locale di conversione dei formati.

OCR (facoltativo): richiede Python e PaddleOCR.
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
Convertitore locale di formati di file.

OCR (facoltativo): richiede python3 e tesseract con i suoi pacchetti di lingua.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Cartella di output predefinita</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Lingua OCR predefinita</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Ricorda le password PDF per la sessione</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Scrivi file di log (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Preferisci LibreOffice per Office in PDF (prima un LibreOffice\ portatile accanto all&apos;exe; motore integrato in caso di errore)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Cinese e inglese</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Preferisci LibreOffice per Office in PDF (prima quello accanto al programma, poi quello installato; motore integrato in caso di errore)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo di conversione non supportato</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Conversione integrata non riuscita: %1
Anche la conversione avanzata (pdf2docx) non è riuscita: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Percorso di input o di output non valido</translation>
    </message>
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
        <source>文件过大，无法打开</source>
        <translation>Il file è troppo grande per essere aperto</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Impossibile analizzare il file di Office (potrebbe non essere OOXML valido, oppure il file è danneggiato)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>Il pacchetto di output è già aperto</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>Il pacchetto di output non è aperto</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Impossibile creare il file di output temporaneo</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Impossibile sostituire il file esistente: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Impossibile scrivere il file di output: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>Script di conversione PDF avanzata (tools/pdf2docx_convert.py) o Python non trovato.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>Il PDF di input non esiste</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Impossibile avviare Python: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>La conversione PDF avanzata è scaduta o è stata annullata</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>Conversione pdf2docx non riuscita</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python non trovato. Installa Python 3.9+ e aggiungilo al PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py non trovato</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Modelli PP-OCR ONNX locali rilevati; installa: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>Il file è vuoto (0 byte) e non può essere convertito</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>Il file è protetto da password e non può essere convertito</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>Il file compresso (%1) non è più piccolo dell&apos;originale (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>Impossibile riconoscere il testo delle pagine scansionate: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>Il testo della pagina %1 non è stato riconosciuto: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice non trovato</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Impossibile creare una cartella temporanea</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Impossibile leggere il file di input</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>Avvio di LibreOffice non riuscito</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>Conversione LibreOffice scaduta</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>Conversione LibreOffice annullata</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>L'output di LibreOffice non è un PDF valido</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>Impossibile aprire il PDF generato da LibreOffice</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Impossibile scrivere il file di output</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice non è riuscito ad aprire questo file (potrebbe essere danneggiato, protetto da password o in un formato non supportato)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice non ha prodotto alcun file di output</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Un vecchio file .doc richiede LibreOffice, che non è disponibile: installa LibreOffice oppure salva il file come .docx in Word e convertilo</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Motore integrato: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>non è un file normale</translation>
    </message>
</context>
</TS>
