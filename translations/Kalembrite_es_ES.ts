<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>El archivo de entrada no existe: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>No se puede analizar el archivo DOCX</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>No se puede analizar el archivo PPTX</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>No se puede analizar el archivo XLSX</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>No se puede generar el archivo PDF</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>No se puede generar el PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>No se puede generar el archivo DOCX</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>No se puede generar el archivo XLSX</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>No se puede generar el archivo PPTX</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>No se puede crear el archivo de salida: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>La combinación de imágenes en un PDF aún no está disponible</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>El motor integrado de Office a PDF aún no está disponible</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>La imagen de OCR no existe</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>No se puede enviar la solicitud al proceso de PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR no respondió a tiempo; compruebe que está instalado: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR devolvió datos no válidos</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>Falló el reconocimiento de PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>El entorno de PaddleOCR no está listo</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>No se puede iniciar el proceso de PaddleOCR: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Se agotó el tiempo de inicio de OCR. Ejecute: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Se agotó el tiempo de inicio de PaddleOCR. Ejecute: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>No se pudo inicializar el worker de PaddleOCR</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR no pudo representar la página PDF</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR no pudo codificar la imagen PNG</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>No se puede crear la carpeta temporal de OCR</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>No se puede escribir la imagen temporal de OCR</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Página PDF no válida</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>No se pudo confirmar el archivo GIF</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Datos de imagen HEIC no válidos</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>Error al decodificar HEIC: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>No se pudo confirmar el archivo ICO</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>Error al comprimir el PDF</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>No se pudo generar el archivo PDF</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>El PDF no tiene páginas que comprimir</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Datos RLE de TGA incompletos</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Encabezado TGA dañado</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Dimensiones TGA no válidas</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>Archivo TGA demasiado corto</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>No se pudo establecer el formato de píxel TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>No se pudo inicializar el fotograma TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>No se pudo confirmar el fotograma TIFF</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>No se pudo confirmar el archivo TIFF</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>No se pudo establecer el formato de píxel WebP</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>No se pudo inicializar el fotograma WebP</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>No se pudo confirmar el fotograma WebP</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>No se pudo confirmar el archivo WebP</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Formato RLE de TGA no compatible</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Formato de píxel TGA no compatible</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Tipo de TGA no compatible</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Error al guardar GIF: se probaron WIC y el complemento de Qt (qgif.dll).</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Error al guardar ICO: se probaron WIC y el complemento de Qt (qico.dll).</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Error al guardar TGA: ni el codificador integrado ni el complemento de Qt (qtga.dll) lo lograron.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Error al guardar TIFF: falta el complemento TIFF de Qt (qtiff.dll). También se probó WIC, sin éxito.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Error al guardar WebP: falta el complemento WebP de Qt (qwebp.dll). También se probó WIC, sin éxito (requiere Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>No se pudo guardar la imagen: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>No se pudo establecer el formato de píxel</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>No se pudo escribir el TGA</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>No se pudieron escribir los píxeles TIFF</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>No se pudieron escribir los píxeles WebP</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>No se pudieron escribir los píxeles</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>La imagen está vacía</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Dimensiones de imagen no válidas</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>La imagen no tiene fotogramas</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>No se pudo confirmar el fotograma</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>No se puede crear el codificador GIF</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>No se puede crear el codificador ICO</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>No se puede crear el archivo PDF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>No se puede crear el fotograma TIFF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>No se puede crear el codificador TIFF</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>No se puede crear el fotograma WebP</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>No se puede crear el codificador WebP (requiere Windows 10 1809 o posterior)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>No se puede crear una página PDF nueva</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>No se puede crear el fotograma de codificación</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>No se puede inicializar el decodificador HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>No se puede cargar la imagen HEIC/HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>No se puede cargar HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>No se puede cargar la imagen: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>No se puede cargar el archivo de imagen: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>No se puede cargar la página %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>No se puede abrir el archivo HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>No se puede abrir el archivo PDF</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>No se puede abrir el archivo TGA</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>No se puede abrir el archivo de salida</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>No se puede construir la QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>No se pueden decodificar los píxeles TGA</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>No se puede leer la imagen principal HEIC: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>No se puede leer el fotograma de la imagen</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>No hay imágenes que convertir</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>No se pudo representar la página %1</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Cancelado por el usuario</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>No se pudo inicializar el fotograma de codificación</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM necesita un codificador VP8/VP9 (libvpx); este FFmpeg no incluye libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg no generó un archivo de salida válido</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>Error de conversión de ffmpeg: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg no avanzó durante mucho tiempo y se detuvo</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Alternativa de ffmpeg externo: use WebM para trabajos con vídeo o asegúrese de que los codificadores integrados de FFmpeg estén disponibles.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>No se encontró el codificador GIF</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>No se encontró ninguna pista de vídeo</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>No se encontró el codificador de vídeo</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>No se encontró el decodificador de vídeo</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>No se encontró ninguna pista de audio</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>No se encontró el codificador de audio</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>No se encontró el decodificador de audio</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>No se puede escribir la cabecera del archivo: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>No se puede crear el contexto de salida GIF: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>No se puede crear el contexto de escalado de imagen</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>No se puede crear el contexto de escalado de vídeo</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>No se puede crear el contexto de salida: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>No se puede crear el FIFO de audio</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>No se puede inicializar el remuestreo de audio</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>No se puede iniciar ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>No se puede abrir el codificador libvpx: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>No se puede abrir el codificador GIF: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>No se puede abrir el codificador de vídeo: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>No se puede abrir el decodificador de vídeo: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>No se puede abrir el archivo de entrada: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>No se puede abrir el archivo de salida: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>No se puede abrir el codificador de audio: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>No se puede abrir el decodificador de audio: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>No se puede leer la información de las pistas: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>No se puede reemplazar el archivo de salida existente; cierre el programa que lo usa e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>No se encontró ffmpeg. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>No se indicaron parámetros válidos de conversión de audio o vídeo</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>El vídeo no tiene ninguna imagen que se pueda escribir en el GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>El tamaño de imagen del vídeo no es válido</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Use una compilación de FFmpeg que incluya libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Coloque una compilación completa de ffmpeg en la carpeta del programa o en su subcarpeta tools, o en el PATH del sistema.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversión cancelada</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>El archivo de salida no es válido o está vacío</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (MP3 necesita un FFmpeg con libmp3lame o un programa ffmpeg junto a la aplicación)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>No hay espacio suficiente en el disco</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>El archivo supera el tamaño que permite el disco de destino</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>La carpeta de salida es de solo lectura</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>No hay permiso para escribir en la carpeta de salida</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>Ya existe una carpeta con el mismo nombre en la ubicación de salida</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>La carpeta de salida no existe</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>No se puede escribir el archivo de salida: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>La salida no contiene ningún fotograma de vídeo: los datos de vídeo de la entrada no se pueden decodificar</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>La salida no contiene ninguna muestra de audio: los datos de audio de la entrada no se pueden decodificar</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>El archivo está incompleto o dañado</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>El archivo está incompleto o dañado: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>El motor integrado no pudo dibujar ningún texto ni imagen del documento</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>El archivo está vacío (0 bytes): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>La paleta de colores del TGA no es válida</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>La imagen es demasiado grande (%1 × %2 píxeles) para procesarla</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>No es un formato de imagen reconocido, o es una variante que este programa no lee</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>Los datos de la imagen están dañados o incompletos</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>enteros sin signo</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>enteros con signo</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>coma flotante</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>tipo complejo o desconocido</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Variante de TIFF no compatible: %1 muestras por píxel, %2 bits por muestra (%3), compresión %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Parte del contenido no se pudo dibujar (imágenes WMF/EMF, gráficos o dibujos)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>El libro es demasiado grande: sus celdas o su texto superan lo que se puede convertir</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>No se admiten listas de reproducción ni listas de archivos como entrada</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>La imagen es demasiado grande (%1 × %2 píxeles) para convertirla</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>No se encontró el programa ffmpeg. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Instale ffmpeg (Debian: apt install ffmpeg) o colóquelo en la carpeta del programa o en su subcarpeta tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Conversión de formato de vídeo</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vídeo a audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF a vídeo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compresión de vídeo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Conversión de formato de audio</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compresión de audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Conversión de formato de imagen</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compresión de imágenes</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF a imagen</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF a Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF a Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF a PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF a TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF a HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compresión de PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Imagen a PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word a PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel a PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT a PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word a Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word a PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word a HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel a Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT a Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversión de formato</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Todos los vídeos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;Archivos MP4 (*.mp4);;Archivos AVI (*.avi);;Archivos MKV (*.mkv);;Archivos MOV (*.mov);;Archivos WMV (*.wmv);;Archivos FLV (*.flv);;Archivos WebM (*.webm);;Archivos GIF (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Todos los archivos de audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;Archivos MP3 (*.mp3);;Archivos AAC (*.aac);;Archivos WAV (*.wav);;Archivos FLAC (*.flac);;Archivos OGG (*.ogg);;Archivos WMA (*.wma);;Archivos M4A (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Todas las imágenes (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;Archivos JPEG (*.jpg *.jpeg);;Archivos PNG (*.png);;Archivos BMP (*.bmp);;Archivos TIFF (*.tif *.tiff);;Archivos WebP (*.webp);;Archivos GIF (*.gif);;Archivos HEIC (*.heic *.heif);;Archivos ICO (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>Archivos PDF (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Todas las imágenes (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;Archivos JPEG (*.jpg *.jpeg);;Archivos PNG (*.png);;Archivos BMP (*.bmp);;Archivos TIFF (*.tif *.tiff);;Archivos HEIC (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Archivos Excel (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>Archivos PowerPoint (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Archivos Word (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Todos los archivos compatibles (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Documentos (*.pdf *.docx *.xlsx *.pptx);;Imágenes (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Vídeos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Suelte los archivos aquí</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>o haga clic en «Añadir archivos»</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Calidad de salida</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Unir en una imagen</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Cambiar DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Ancho de salida</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>Reconocimiento OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chino e inglés</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>Priorizar texto</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Priorizar diseño</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>Contraseña del PDF</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>起</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Por defecto, la carpeta del archivo de origen</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Combinar en un PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Calidad de compresión</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Para PDF escaneados o de solo imagen. Requiere Python 3.9+.
Si models\ocr junto al exe ya contiene det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
si no, use PaddleOCR:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Formatos admitidos: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>La conversión actual no tiene formatos de entrada reconocidos</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> etc.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>No se encontraron archivos compatibles en la carpeta &quot;%1&quot;.

Formatos admitidos: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>No hay archivos que añadir. Compruebe que el tipo de archivo coincide con la conversión actual.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Abrir archivo de origen</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>La carpeta no existe: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Añada primero los archivos que desea convertir</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR no disponible</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Instale las dependencias y vuelva a intentarlo:
pip install -r ocr/requirements.txt
(requiere Python 3.9+ instalado)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Marque en la lista los archivos que desea convertir (o añada archivos nuevos)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Listo</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Conversión detenida.
Correctos: %1
Fallidos: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Conversión finalizada.
Correctos: %1
Fallidos: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Resultado de la conversión</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Hecho</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>Se omitieron %1 archivos (%2): «%3» no admite archivos de este tipo</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>Se omitió %1: «%2» no admite archivos de este tipo</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Predeterminada: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Borrar la carpeta elegida</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Para PDF escaneados o solo de imágenes. Necesita python3 y tesseract con sus paquetes de idioma
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Instale lo necesario y vuelva a intentarlo:
python3, y tesseract con los paquetes de idioma que necesite
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Error en la conversión: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Elija una conversión</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convertir imagen</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Desde PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>A PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversión Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vídeo a audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF a vídeo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Comprimir audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Comprimir imagen</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF a imagen</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF a Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF a Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF a PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF a TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF a HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Imagen a PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word a PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel a PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT a PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word a Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word a PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word a HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel a Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT a Word</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Apagar el equipo al terminar</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite ha terminado la conversión por lotes. El sistema se apagará en 60 segundos.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Apagado programado en 60 segundos (ejecute shutdown /a en cmd para cancelarlo)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Apagado programado en 60 segundos (ejecute shutdown -c en un terminal para cancelarlo)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>No se pudo iniciar el apagado del sistema. Compruebe los permisos.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Primero elija una conversión en la página de inicio.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Acerca de Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Herramienta local de conversión de formatos.

OCR (opcional): requiere Python y PaddleOCR.
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
Conversor local de formatos de archivo.

OCR (opcional): necesita python3 y tesseract con sus paquetes de idioma.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Carpeta de salida predeterminada</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Idioma de OCR predeterminado</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Recordar las contraseñas de PDF durante la sesión</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Escribir archivo de registro (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Preferir LibreOffice para Office a PDF (primero un LibreOffice\ portátil junto al exe; motor integrado si falla)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chino e inglés</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Preferir LibreOffice para Office a PDF (primero uno junto al programa, luego uno instalado; motor integrado si falla)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo de conversión no admitido</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Falló la conversión integrada: %1
La conversión mejorada (pdf2docx) también falló: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Ruta de entrada o de salida no válida</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>No es un PDF válido o el archivo está dañado</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>El PDF está cifrado; introduzca la contraseña correcta</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>La configuración de seguridad del PDF no permite abrirlo</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Los datos de página del PDF no son válidos</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Error al abrir (código de error %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Error interno: falta el búfer</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>El archivo está vacío o no se pudo leer</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>No se puede abrir el archivo PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>El archivo PDF no tiene páginas</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Intervalo de páginas no válido</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversión cancelada</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>El archivo es demasiado grande para abrirlo</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>No se puede analizar el archivo de Office (puede que no sea OOXML válido o que el archivo esté dañado)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>El paquete de salida ya está abierto</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>El paquete de salida no está abierto</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>No se puede crear el archivo de salida temporal</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>No se puede reemplazar el archivo existente: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>No se puede escribir el archivo de salida: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>No se encontró el script de conversión avanzada de PDF (tools/pdf2docx_convert.py) o Python.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>El PDF de entrada no existe</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>No se puede iniciar Python: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>La conversión avanzada de PDF agotó el tiempo o se canceló</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>La conversión con pdf2docx falló</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>No se encontró Python. Instale Python 3.9+ y añádalo a PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>No se encontró paddle_ocr_worker.py</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Se detectaron modelos PP-OCR ONNX locales; instale: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>El archivo está vacío (0 bytes) y no se puede convertir</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>El archivo está protegido con contraseña y no se puede convertir</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>El archivo comprimido (%1) no es más pequeño que el original (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>No se pudo reconocer el texto de las páginas escaneadas: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>No se reconoció el texto de la página %1: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>No se encontró LibreOffice</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>No se puede crear una carpeta temporal</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>No se puede leer el archivo de entrada</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice no se pudo iniciar</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>La conversión con LibreOffice superó el tiempo límite</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>Conversión con LibreOffice cancelada</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>La salida de LibreOffice no es un PDF válido</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>No se puede abrir el PDF generado por LibreOffice</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>No se puede escribir el archivo de salida</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice no pudo abrir este archivo (puede estar dañado, protegido con contraseña o en un formato no compatible)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice no generó ningún archivo de salida</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Un archivo .doc antiguo necesita LibreOffice, que no está disponible: instale LibreOffice o guarde el archivo como .docx en Word y conviértalo</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Motor integrado: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
