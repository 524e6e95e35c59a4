<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>Входной файл не существует: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>Не удалось разобрать файл DOCX</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>Не удалось разобрать файл PPTX</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>Не удалось разобрать файл XLSX</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Не удаётся создать файл PDF</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Не удаётся создать PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>Не удалось создать файл DOCX</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>Не удалось создать файл XLSX</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>Не удалось создать файл PPTX</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Не удалось создать выходной файл: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>Объединение изображений в один PDF пока недоступно</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>Встроенный модуль преобразования Office в PDF пока недоступен</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>Изображение для OCR не существует</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Не удалось отправить запрос процессу PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR не ответил вовремя; проверьте установку: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR вернул недопустимые данные</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>Ошибка распознавания PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>Среда PaddleOCR не готова</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>Не удалось запустить процесс PaddleOCR: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Истекло время запуска OCR. Выполните: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Истекло время запуска PaddleOCR. Выполните: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>Не удалось инициализировать worker PaddleOCR</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR не удалось отрисовать страницу PDF</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR не удалось закодировать изображение PNG</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Не удалось создать временную папку OCR</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Не удалось записать временное изображение OCR</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Недопустимая страница PDF</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>Не удалось завершить файл GIF</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Недопустимые данные изображения HEIC</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>Ошибка декодирования HEIC: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>Не удалось завершить файл ICO</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>Не удалось сжать PDF</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>Не удалось создать файл PDF</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>В PDF нет страниц для сжатия</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Неполные данные TGA RLE</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Повреждён заголовок TGA</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Недопустимые размеры TGA</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>Файл TGA слишком короткий</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>Не удалось задать формат пикселей TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>Не удалось инициализировать кадр TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>Не удалось завершить кадр TIFF</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>Не удалось завершить файл TIFF</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>Не удалось задать формат пикселей WebP</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>Не удалось инициализировать кадр WebP</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>Не удалось завершить кадр WebP</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>Не удалось завершить файл WebP</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Неподдерживаемый формат TGA RLE</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Неподдерживаемый формат пикселей TGA</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Неподдерживаемый тип TGA</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Не удалось сохранить GIF: испробованы WIC и подключаемый модуль Qt (qgif.dll).</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Не удалось сохранить ICO: испробованы WIC и подключаемый модуль Qt (qico.dll).</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Не удалось сохранить TGA: ни встроенный кодировщик, ни модуль Qt (qtga.dll) не справились.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Не удалось сохранить TIFF: отсутствует модуль Qt TIFF (qtiff.dll). WIC также испробован без успеха.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Не удалось сохранить WebP: отсутствует модуль Qt WebP (qwebp.dll). WIC также испробован без успеха (нужна Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Не удалось сохранить изображение: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Не удалось задать формат пикселей</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>Не удалось записать TGA</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>Не удалось записать пиксели TIFF</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>Не удалось записать пиксели WebP</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Не удалось записать пиксели</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>Изображение пустое</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Недопустимые размеры изображения</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>В изображении нет кадров</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Не удалось завершить кадр</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>Не удалось создать кодировщик GIF</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>Не удалось создать кодировщик ICO</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>Не удалось создать файл PDF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>Не удалось создать кадр TIFF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>Не удалось создать кодировщик TIFF</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>Не удалось создать кадр WebP</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>Не удалось создать кодировщик WebP (нужна Windows 10 1809 или новее)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Не удалось создать новую страницу PDF</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Не удалось создать кадр кодировщика</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>Не удалось инициализировать декодер HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>Не удалось загрузить изображение HEIC/HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>Не удалось загрузить HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Не удалось загрузить изображение: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Не удалось загрузить файл изображения: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Не удалось загрузить страницу %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>Не удалось открыть файл HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Не удалось открыть файл PDF</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>Не удалось открыть файл TGA</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Не удалось открыть выходной файл</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>Не удалось создать QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>Не удалось декодировать пиксели TGA</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>Не удалось прочитать основное изображение HEIC: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Не удалось прочитать кадр изображения</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>Нет изображений для преобразования</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Не удалось отрисовать страницу %1</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Отменено пользователем</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Не удалось инициализировать кадр кодировщика</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>Для WebM нужен кодировщик VP8/VP9 (libvpx); этот FFmpeg не содержит libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg не создал корректный выходной файл</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>Ошибка преобразования ffmpeg: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg долго не продвигался и был остановлен</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Резервный внешний ffmpeg: для заданий с видео используйте WebM или убедитесь, что встроенные кодировщики FFmpeg доступны.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>Кодировщик GIF не найден</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>Видеопоток не найден</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Кодировщик видео не найден</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Декодер видео не найден</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>Аудиопоток не найден</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Кодировщик аудио не найден</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Декодер аудио не найден</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Не удалось записать заголовок файла: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>Не удалось создать выходной контекст GIF: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Не удалось создать контекст масштабирования изображения</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Не удалось создать контекст масштабирования видео</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Не удалось создать выходной контекст: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Не удалось создать аудио-FIFO</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Не удалось инициализировать передискретизацию звука</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>Не удалось запустить ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>Не удалось открыть кодировщик libvpx: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>Не удалось открыть кодировщик GIF: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Не удалось открыть кодировщик видео: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Не удалось открыть декодер видео: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Не удалось открыть входной файл: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Не удалось открыть выходной файл: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Не удалось открыть кодировщик аудио: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Не удалось открыть декодер аудио: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Не удалось получить сведения о потоках: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Не удалось заменить существующий выходной файл; закройте программу, которая его использует, и повторите попытку</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg не найден. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>Не заданы допустимые параметры преобразования аудио/видео</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>В видео нет кадров, которые можно записать в GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>Недопустимый размер кадра видео</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Используйте сборку FFmpeg с libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Поместите полную сборку ffmpeg в папку программы или её подпапку tools либо добавьте в системный PATH.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Преобразование отменено</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>Выходной файл недопустим или пуст</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (для MP3 нужен FFmpeg с libmp3lame или программа ffmpeg рядом с приложением)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>Файл больше, чем допускает целевой диск</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>Папка вывода доступна только для чтения</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>Нет разрешения на запись в папку вывода</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>В месте вывода уже есть папка с таким именем</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>Папка вывода не существует</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Не удалось записать выходной файл: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>В выходном файле нет ни одного видеокадра: видеоданные входного файла не декодируются</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>В выходном файле нет ни одного аудиосэмпла: аудиоданные входного файла не декодируются</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Файл неполон или повреждён</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>Файл неполон или повреждён: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>Встроенный модуль не смог отобразить ни текста, ни изображений документа</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>Файл пуст (0 байт): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>Недопустимая палитра TGA</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>Изображение слишком велико (%1 × %2 пикселей) для обработки</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Формат изображения не распознан или эта его разновидность не поддерживается программой</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>Данные изображения повреждены или обрезаны</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>беззнаковые целые</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>знаковые целые</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>с плавающей точкой</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>комплексный или неизвестный тип</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>без сжатия</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Неподдерживаемый вариант TIFF: %1 отсчётов на пиксель, %2 бит на отсчёт (%3), сжатие %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Часть содержимого не удалось отрисовать (изображения WMF/EMF, диаграммы или рисунки)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>Книга слишком велика: ячейки или текст превышают допустимый для преобразования предел</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Плейлисты и списки файлов не поддерживаются в качестве входных данных</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>Изображение слишком велико (%1 × %2 пикселей) для преобразования</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>Программа ffmpeg не найдена. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Установите ffmpeg (Debian: apt install ffmpeg) или поместите его в папку программы или её подпапку tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Конвертация видео</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Видео в GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Видео в аудио</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF в видео</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Сжатие видео</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Конвертация аудио</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Сжатие аудио</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Конвертация изображений</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Сжатие изображений</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF в изображения</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF в Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF в Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF в PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF в TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF в HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Сжатие PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Изображения в PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word в PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel в PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT в PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word в Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word в PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word в HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel в Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT в Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Конвертация формата</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Все видеофайлы (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;Файлы MP4 (*.mp4);;Файлы AVI (*.avi);;Файлы MKV (*.mkv);;Файлы MOV (*.mov);;Файлы WMV (*.wmv);;Файлы FLV (*.flv);;Файлы WebM (*.webm);;Файлы GIF (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Все аудиофайлы (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;Файлы MP3 (*.mp3);;Файлы AAC (*.aac);;Файлы WAV (*.wav);;Файлы FLAC (*.flac);;Файлы OGG (*.ogg);;Файлы WMA (*.wma);;Файлы M4A (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Все изображения (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;Файлы JPEG (*.jpg *.jpeg);;Файлы PNG (*.png);;Файлы BMP (*.bmp);;Файлы TIFF (*.tif *.tiff);;Файлы WebP (*.webp);;Файлы GIF (*.gif);;Файлы HEIC (*.heic *.heif);;Файлы ICO (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>Файлы PDF (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Все изображения (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;Файлы JPEG (*.jpg *.jpeg);;Файлы PNG (*.png);;Файлы BMP (*.bmp);;Файлы TIFF (*.tif *.tiff);;Файлы HEIC (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Файлы Excel (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>Файлы PowerPoint (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Файлы Word (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Все поддерживаемые файлы (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Документы (*.pdf *.docx *.xlsx *.pptx);;Изображения (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Видео (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Аудио (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>На главную</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Перетащите файлы сюда</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>или нажмите «Добавить файлы»</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Качество вывода</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Склеить в одно изображение</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Изменить DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Ширина вывода</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>Распознавание OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Китайский и английский</translation>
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
        <translation>Режим</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>Приоритет текста</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Приоритет макета</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>Пароль PDF</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Если есть</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>起</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Папка вывода</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>По умолчанию — папка исходного файла</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Объединить в один PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Качество сжатия</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Страниц</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Для отсканированных PDF и PDF из изображений. Требуется Python 3.9+.
Если в models\ocr рядом с exe уже есть det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
иначе используйте PaddleOCR:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Поддерживаемые форматы: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>Для текущего типа конвертации нет распознаваемых входных форматов</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> и др.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>В папке «%1» не найдено поддерживаемых файлов.

Поддерживаемые форматы: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>Нет файлов для добавления. Проверьте, что тип файла подходит для текущей конвертации.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Открыть исходный файл</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Открыть папку вывода</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Папка не найдена: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Сначала добавьте файлы для конвертации</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR недоступно</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Установите зависимости и повторите попытку:
pip install -r ocr/requirements.txt
(требуется установленный Python 3.9+)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Отметьте в списке файлы для конвертации (или добавьте новые)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Готово</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Конвертация остановлена.
Успешно: %1
С ошибкой: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Конвертация завершена.
Успешно: %1
С ошибкой: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Результат конвертации</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Готово</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>Пропущено файлов: %1 (%2): «%3» не принимает файлы этого типа</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>Файл %1 пропущен: «%2» не принимает файлы этого типа</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>По умолчанию: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Очистить выбранную папку</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Для отсканированных PDF и PDF из изображений. Нужны python3 и tesseract с языковыми пакетами
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Установите необходимое и повторите попытку:
python3, а также tesseract с нужными языковыми пакетами
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Ошибка конвертации: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Выберите преобразование</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Формат видео</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Формат аудио</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Формат изображений</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Из PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>В PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Офис-форматы</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Видео в GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Видео в аудио</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF в видео</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Сжать видео</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Сжать аудио</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Сжать изображение</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF в изображения</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF в Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF в Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF в PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF в TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF в HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Сжать PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Картинки в PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word в PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel в PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT в PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word в Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word в PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word в HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel в Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT в Word</translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Добавить файлы...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Выключить компьютер по завершении</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite завершил пакетное преобразование. Система выключится через 60 секунд.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Выключение запланировано через 60 секунд (для отмены выполните shutdown /a в cmd)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Выключение запланировано через 60 секунд (для отмены выполните shutdown -c в терминале)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Не удалось запустить выключение системы. Проверьте права доступа.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Сначала выберите преобразование на главной странице.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>О программе Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Локальный инструмент преобразования форматов.

OCR (необязательно): требуются Python и PaddleOCR.
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
Локальный конвертер форматов файлов.

OCR (необязательно): нужны python3 и tesseract с языковыми пакетами.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Папка вывода по умолчанию</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Язык OCR по умолчанию</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Запоминать пароли PDF в течение сеанса</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Вести файл журнала (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Предпочитать LibreOffice для Office в PDF (сначала портативный LibreOffice\ рядом с exe; при сбое — встроенный движок)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Китайский и английский</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Китайский традиционный</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Предпочитать LibreOffice для Office в PDF (сначала рядом с программой, затем установленный; при сбое — встроенный движок)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Неподдерживаемый тип преобразования</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Встроенное преобразование не удалось: %1
Расширенное преобразование (pdf2docx) также не удалось: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Недопустимый путь ввода или вывода</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Недопустимый PDF или файл повреждён</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF зашифрован; введите правильный пароль</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Настройки безопасности PDF не позволяют открыть его</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Недопустимые данные страницы PDF</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Не удалось открыть (код ошибки %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Внутренняя ошибка: отсутствует буфер</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Файл не существует: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Файл пуст или не удалось его прочитать</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Не удаётся открыть PDF-файл</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>В PDF-файле нет страниц</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Недопустимый диапазон страниц</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Преобразование отменено</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Файл слишком велик для открытия</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Не удалось разобрать файл Office (возможно, это не корректный OOXML или файл повреждён)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>Выходной пакет уже открыт</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>Выходной пакет не открыт</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Не удалось создать временный выходной файл</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Не удалось заменить существующий файл: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Не удалось записать выходной файл: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>Не найден скрипт расширенного преобразования PDF (tools/pdf2docx_convert.py) или Python.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>Входной PDF не существует</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Не удалось запустить Python: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>Время расширенного преобразования PDF истекло, или оно отменено</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>Ошибка преобразования pdf2docx</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python не найден. Установите Python 3.9+ и добавьте его в PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>Не найден paddle_ocr_worker.py</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Найдены локальные модели PP-OCR ONNX; установите: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>Файл пуст (0 байт), преобразование невозможно</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>Файл защищён паролем, преобразование невозможно</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>Сжатый файл (%1) не меньше исходного (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>Не удалось распознать текст отсканированных страниц: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>Текст страницы %1 не распознан: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice не найден</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Не удалось создать временную папку</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Не удалось прочитать входной файл</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>Не удалось запустить LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>Превышено время конвертации LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>Конвертация LibreOffice отменена</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>Результат LibreOffice не является корректным PDF</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>Не удаётся открыть PDF, созданный LibreOffice</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Не удалось записать выходной файл</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice не удалось открыть этот файл (возможно, он повреждён, защищён паролем или имеет неподдерживаемый формат)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice не создал выходной файл</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Для старого файла .doc нужен LibreOffice, но он недоступен: установите LibreOffice или сохраните файл в Word как .docx и конвертируйте его</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Встроенный движок: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>не обычный файл</translation>
    </message>
</context>
</TS>
