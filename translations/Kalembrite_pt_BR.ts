<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>O arquivo de entrada não existe: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>Não foi possível analisar o arquivo DOCX</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>Não foi possível analisar o arquivo PPTX</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>Não foi possível analisar o arquivo XLSX</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Não foi possível gerar o arquivo PDF</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Não foi possível gerar o PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>Não foi possível gerar o arquivo DOCX</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>Não foi possível gerar o arquivo XLSX</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>Não foi possível gerar o arquivo PPTX</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Não foi possível criar o arquivo de saída: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>A mesclagem de imagens em um PDF ainda não está disponível</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>O mecanismo integrado de Office para PDF ainda não está disponível</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>A imagem de OCR não existe</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Não é possível enviar a solicitação ao processo do PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>O PaddleOCR não respondeu a tempo; verifique a instalação: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>O PaddleOCR retornou dados inválidos</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>Falha no reconhecimento do PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>O ambiente do PaddleOCR não está pronto</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>Não é possível iniciar o processo do PaddleOCR: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Tempo de inicialização do OCR esgotado. Execute: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Tempo de inicialização do PaddleOCR esgotado. Execute: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>Falha ao inicializar o worker do PaddleOCR</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>O OCR não conseguiu renderizar a página PDF</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>O OCR não conseguiu codificar a imagem PNG</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Não é possível criar a pasta temporária do OCR</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Não é possível gravar a imagem temporária do OCR</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Página PDF inválida</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>Falha ao finalizar o arquivo GIF</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Dados de imagem HEIC inválidos</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>Falha ao decodificar HEIC: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>Falha ao finalizar o arquivo ICO</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>Falha ao compactar o PDF</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>Falha ao gerar o arquivo PDF</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>O PDF não tem páginas para compactar</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Dados RLE de TGA incompletos</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Cabeçalho TGA danificado</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Dimensões TGA inválidas</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>Arquivo TGA muito curto</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>Falha ao definir o formato de pixel TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>Falha ao inicializar o quadro TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>Falha ao finalizar o quadro TIFF</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>Falha ao finalizar o arquivo TIFF</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>Falha ao definir o formato de pixel WebP</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>Falha ao inicializar o quadro WebP</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>Falha ao finalizar o quadro WebP</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>Falha ao finalizar o arquivo WebP</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Formato RLE de TGA não suportado</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Formato de pixel TGA não suportado</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Tipo de TGA não suportado</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Falha ao salvar GIF: foram tentados o WIC e o plug-in do Qt (qgif.dll).</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Falha ao salvar ICO: foram tentados o WIC e o plug-in do Qt (qico.dll).</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Falha ao salvar TGA: nem o codificador interno nem o plug-in do Qt (qtga.dll) tiveram êxito.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Falha ao salvar TIFF: falta o plug-in TIFF do Qt (qtiff.dll). O WIC também foi tentado, sem sucesso.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Falha ao salvar WebP: falta o plug-in WebP do Qt (qwebp.dll). O WIC também foi tentado, sem sucesso (requer Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Falha ao salvar a imagem: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Falha ao definir o formato de pixel</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>Falha ao gravar o TGA</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>Falha ao gravar os pixels TIFF</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>Falha ao gravar os pixels WebP</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Falha ao gravar os pixels</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>A imagem está vazia</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Dimensões de imagem inválidas</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>A imagem não tem quadros</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Falha ao finalizar o quadro</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>Não é possível criar o codificador GIF</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>Não é possível criar o codificador ICO</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>Não é possível criar o arquivo PDF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>Não é possível criar o quadro TIFF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>Não é possível criar o codificador TIFF</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>Não é possível criar o quadro WebP</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>Não é possível criar o codificador WebP (requer Windows 10 1809 ou posterior)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Não é possível criar uma nova página PDF</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Não é possível criar o quadro de codificação</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>Não é possível inicializar o decodificador HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>Não é possível carregar a imagem HEIC/HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>Não é possível carregar HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Não é possível carregar a imagem: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Não é possível carregar o arquivo de imagem: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Não é possível carregar a página %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>Não é possível abrir o arquivo HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Não é possível abrir o arquivo PDF</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>Não é possível abrir o arquivo TGA</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Não é possível abrir o arquivo de saída</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>Não é possível construir a QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>Não é possível decodificar os pixels TGA</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>Não é possível ler a imagem principal HEIC: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Não é possível ler o quadro da imagem</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>Não há imagens para converter</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Falha ao renderizar a página %1</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Cancelado pelo usuário</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Falha ao inicializar o quadro de codificação</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>O WebM precisa de um codificador VP8/VP9 (libvpx); este FFmpeg não inclui o libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>O ffmpeg não gerou um arquivo de saída válido</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>Falha na conversão do ffmpeg: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>O ffmpeg ficou muito tempo sem progresso e foi encerrado</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Alternativa do ffmpeg externo: use WebM para tarefas com vídeo ou verifique se os codificadores internos do FFmpeg estão disponíveis.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>Codificador GIF não encontrado</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>Nenhum fluxo de vídeo encontrado</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Codificador de vídeo não encontrado</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Decodificador de vídeo não encontrado</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>Nenhum fluxo de áudio encontrado</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Codificador de áudio não encontrado</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Decodificador de áudio não encontrado</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Não é possível gravar o cabeçalho do arquivo: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>Não é possível criar o contexto de saída GIF: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Não é possível criar o contexto de redimensionamento de imagem</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Não é possível criar o contexto de redimensionamento de vídeo</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Não é possível criar o contexto de saída: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Não é possível criar o FIFO de áudio</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Não é possível inicializar a reamostragem de áudio</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>Não é possível iniciar o ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>Não é possível abrir o codificador libvpx: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>Não é possível abrir o codificador GIF: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Não é possível abrir o codificador de vídeo: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Não é possível abrir o decodificador de vídeo: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Não é possível abrir o arquivo de entrada: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Não é possível abrir o arquivo de saída: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Não é possível abrir o codificador de áudio: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Não é possível abrir o decodificador de áudio: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Não é possível ler as informações dos fluxos: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Não é possível substituir o arquivo de saída existente; feche o programa que o está usando e tente novamente</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>O ffmpeg não foi encontrado. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>Nenhum parâmetro válido de conversão de áudio/vídeo foi informado</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>O vídeo não tem nenhuma imagem que possa ser gravada no GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>O tamanho da imagem do vídeo é inválido</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Use uma versão do FFmpeg que inclua o libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Coloque uma versão completa do ffmpeg na pasta do programa ou na subpasta tools, ou no PATH do sistema.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversão cancelada</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>O arquivo de saída é inválido ou está vazio</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (o MP3 precisa de um FFmpeg com libmp3lame ou de um programa ffmpeg ao lado do aplicativo)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>O arquivo excede o tamanho permitido pelo disco de destino</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>A pasta de saída é somente leitura</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>Sem permissão para gravar na pasta de saída</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>O nome do arquivo é longo demais</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>Já existe uma pasta com o mesmo nome no local de saída</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>A pasta de saída não existe</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Não é possível gravar o arquivo de saída: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>A saída não contém nenhum quadro de vídeo: os dados de vídeo da entrada não podem ser decodificados</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>A saída não contém nenhuma amostra de áudio: os dados de áudio da entrada não podem ser decodificados</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>O arquivo está incompleto ou danificado</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>O arquivo está incompleto ou danificado: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>O mecanismo integrado não conseguiu desenhar nenhum texto ou imagem do documento</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>O arquivo está vazio (0 bytes): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>A paleta de cores do TGA é inválida</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>A imagem é grande demais (%1 × %2 pixels) para ser processada</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Não é um formato de imagem reconhecido, ou é uma variante que este programa não lê</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>Os dados da imagem estão danificados ou incompletos</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>inteiros sem sinal</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>inteiros com sinal</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>ponto flutuante</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>tipo complexo ou desconhecido</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Variante de TIFF não suportada: %1 amostras por pixel, %2 bits por amostra (%3), compressão %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Parte do conteúdo não pôde ser desenhada (imagens WMF/EMF, gráficos ou desenhos)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>A pasta de trabalho é grande demais: suas células ou texto excedem o limite de conversão</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Listas de reprodução e listas de arquivos não são aceitas como entrada</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>A imagem é grande demais (%1 × %2 pixels) para ser convertida</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>O programa ffmpeg não foi encontrado. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Instale o ffmpeg (Debian: apt install ffmpeg) ou coloque-o na pasta do programa ou na subpasta tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Conversão de formato de vídeo</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vídeo para áudio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF para vídeo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compressão de vídeo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Conversão de formato de áudio</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compressão de áudio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Conversão de formato de imagem</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compressão de imagens</translation>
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
        <source>PDF转 Excel</source>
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
        <translation>Compressão de PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Imagem para PDF</translation>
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
        <translation>Word para Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word para PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word para HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel para Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT para Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversão de formato</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Todos os vídeos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;Arquivos MP4 (*.mp4);;Arquivos AVI (*.avi);;Arquivos MKV (*.mkv);;Arquivos MOV (*.mov);;Arquivos WMV (*.wmv);;Arquivos FLV (*.flv);;Arquivos WebM (*.webm);;Arquivos GIF (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Todos os arquivos de áudio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;Arquivos MP3 (*.mp3);;Arquivos AAC (*.aac);;Arquivos WAV (*.wav);;Arquivos FLAC (*.flac);;Arquivos OGG (*.ogg);;Arquivos WMA (*.wma);;Arquivos M4A (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Todas as imagens (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;Arquivos JPEG (*.jpg *.jpeg);;Arquivos PNG (*.png);;Arquivos BMP (*.bmp);;Arquivos TIFF (*.tif *.tiff);;Arquivos WebP (*.webp);;Arquivos GIF (*.gif);;Arquivos HEIC (*.heic *.heif);;Arquivos ICO (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>Arquivos PDF (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Todas as imagens (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;Arquivos JPEG (*.jpg *.jpeg);;Arquivos PNG (*.png);;Arquivos BMP (*.bmp);;Arquivos TIFF (*.tif *.tiff);;Arquivos HEIC (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Arquivos Excel (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>Arquivos PowerPoint (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Arquivos Word (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Todos os arquivos compatíveis (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Documentos (*.pdf *.docx *.xlsx *.pptx);;Imagens (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Vídeos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Áudio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Solte os arquivos aqui</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>ou clique em &quot;Adicionar arquivos&quot;</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Qualidade de saída</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Juntar em uma imagem</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Alterar DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Largura de saída</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>Reconhecimento OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinês e inglês</translation>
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
        <translation>Priorizar layout</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>Senha do PDF</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Por padrão, a pasta do arquivo de origem</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Mesclar em um PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Qualidade de compressão</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Para PDFs digitalizados ou só de imagem. Requer Python 3.9+.
Se models\ocr ao lado do exe já tiver det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
caso contrário, use o PaddleOCR:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Formatos suportados: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>A conversão atual não tem formatos de entrada reconhecidos</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> etc.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>Nenhum arquivo compatível foi encontrado na pasta &quot;%1&quot;.

Formatos suportados: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>Nenhum arquivo para adicionar. Verifique se o tipo de arquivo corresponde à conversão atual.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Abrir arquivo de origem</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Pasta não encontrada: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Adicione primeiro os arquivos a converter</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR indisponível</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Instale as dependências e tente novamente:
pip install -r ocr/requirements.txt
(é necessário ter o Python 3.9+ instalado)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Marque na lista os arquivos a converter (ou adicione novos)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Concluído</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Conversão interrompida.
Concluídos: %1
Falhas: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Conversão concluída.
Concluídos: %1
Falhas: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Resultado da conversão</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Concluído</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>%1 arquivo(s) ignorado(s) (%2): "%3" não aceita arquivos deste tipo</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 ignorado: "%2" não aceita arquivos deste tipo</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Padrão: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Limpar a pasta escolhida</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Para PDFs digitalizados ou só de imagens. Requer python3 e tesseract com seus pacotes de idioma
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Instale o necessário e tente novamente:
python3, e tesseract com os pacotes de idioma necessários
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Falha na conversão: %1</translation>
    </message>
</context>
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
<context>
    <name>Kalembrite</name>
    <message>
        <source>Kalembrite</source>
        <translation>Kalembrite</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Adicionar arquivos...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Desligar ao concluir a conversão</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>O Kalembrite concluiu a conversão em lote. O sistema será desligado em 60 segundos.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Desligamento agendado para daqui a 60 segundos (execute shutdown /a no cmd para cancelar)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Desligamento agendado para daqui a 60 segundos (execute shutdown -c em um terminal para cancelar)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Não foi possível iniciar o desligamento do sistema. Verifique as permissões.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Primeiro escolha uma conversão na página inicial.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Sobre o Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Ferramenta local de conversão de formatos.

OCR (opcional): requer Python e PaddleOCR.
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
Conversor local de formatos de arquivo.

OCR (opcional): requer python3 e tesseract com seus pacotes de idioma.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Pasta de saída padrão</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Idioma de OCR padrão</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Lembrar senhas de PDF durante a sessão</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Gravar arquivo de log (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Preferir o LibreOffice para Office em PDF (primeiro um LibreOffice\ portátil ao lado do exe; mecanismo interno em caso de falha)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinês e inglês</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonês</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Preferir o LibreOffice para Office em PDF (primeiro um ao lado do programa, depois um instalado; mecanismo integrado em caso de falha)</translation>
    </message>
</context>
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
    <message>
        <source>输入或输出路径无效</source>
        <translation>Caminho de entrada ou de saída inválido</translation>
    </message>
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
        <source>文件过大，无法打开</source>
        <translation>O arquivo é grande demais para ser aberto</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Não foi possível analisar o arquivo do Office (pode não ser um OOXML válido, ou o arquivo está danificado)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>O pacote de saída já está aberto</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>O pacote de saída não está aberto</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Não foi possível criar o arquivo de saída temporário</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Não foi possível substituir o arquivo existente: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Não foi possível gravar o arquivo de saída: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>O script de conversão avançada de PDF (tools/pdf2docx_convert.py) ou o Python não foi encontrado.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>O PDF de entrada não existe</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Não foi possível iniciar o Python: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>A conversão avançada de PDF expirou ou foi cancelada</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>A conversão com pdf2docx falhou</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python não encontrado. Instale o Python 3.9+ e adicione-o ao PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py não encontrado</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Modelos PP-OCR ONNX locais detectados; instale: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>O arquivo está vazio (0 bytes) e não pode ser convertido</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>O arquivo está protegido por senha e não pode ser convertido</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>O arquivo compactado (%1) não é menor que o original (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>Não foi possível reconhecer o texto das páginas digitalizadas: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>O texto da página %1 não foi reconhecido: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice não encontrado</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Não foi possível criar uma pasta temporária</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Não foi possível ler o arquivo de entrada</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>Falha ao iniciar o LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>A conversão do LibreOffice excedeu o tempo limite</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>Conversão do LibreOffice cancelada</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>A saída do LibreOffice não é um PDF válido</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>Não foi possível abrir o PDF gerado pelo LibreOffice</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Não foi possível gravar o arquivo de saída</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>O LibreOffice não conseguiu abrir este arquivo (ele pode estar danificado, protegido por senha ou em um formato não suportado)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>O LibreOffice não gerou nenhum arquivo de saída</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Um arquivo .doc antigo precisa do LibreOffice, que não está disponível: instale o LibreOffice ou salve o arquivo como .docx no Word e converta-o</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Mecanismo integrado: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
</TS>
