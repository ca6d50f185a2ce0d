#include "sound/ReproductorVideo.h"

#include <algorithm>
#include <new>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/Fichero.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "platform/SalidaAudio.h"
#include "sound/DispositivoSonido.h"
#include "sound/FlujoVideo.h"

namespace {

// Rows of the sample are this many bytes apart at least, plus one spare row: the converters may
// write whole blocks.
constexpr int32_t kAlineacionFila = 64;

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("video: " + texto + "\n").c_str()); }

int64_t Microsegundos()
{
    const int64_t c = plataforma::Contador(), f = plataforma::FrecuenciaContador();
    if (f <= 0) return 0;
    return c / f * 1'000'000 + (c % f) * 1'000'000 / f;
}

bool IsRGB565(const GESuperficie& s)
{
    const GEVistaSuperficie& v = s.GetVista();
    return v.bytesPixel == 2 && v.formato.mascaraR == 0xF800 && v.formato.mascaraG == 0x07E0 &&
           v.formato.mascaraB == 0x001F;
}

Fichero* AbreEnCarpeta(const std::string& carpeta, const std::string& nombre)
{
    auto f = std::make_unique<FicheroDisco>(nullptr);
    if (f->Abre((carpeta + nombre).c_str(), MODO_LECTURA) != 0) return nullptr;
    return f.release();
}

}  // namespace

ReproductorVideo::ReproductorVideo() = default;

ReproductorVideo::~ReproductorVideo() { Libera(); }

int32_t ReproductorVideo::Abre(GEDispositivoGrafico* pantallaNueva, const char* nombreNuevo, GESuperficie* destinoNuevo,
                               const GERect* rect, uint32_t flags)
{
    if (abierto) {
        LiberaFlujo();
        envoltorio.reset();
        abierto = false;
    }
    terminado = parado = enPantalla = conRect = 0;
    pantalla = pantallaNueva;
    destino = destinoNuevo;
    envoltorio = std::make_unique<GESuperficieMemoria>();
    if (destino == nullptr && pantalla != nullptr) {
        // The screen picture and the back buffer are one surface here: the window shows the back
        // buffer, scaled; the screen flag only changes how rectangles are read.
        destino = &pantalla->GetBackBuffer();
        enPantalla = (flags & FLAG_PANTALLA) != 0 ? 1 : 0;
    }
    recorte = (flags & FLAG_RECORTE) != 0 ? 1 : 0;
    bucle = (flags & FLAG_BUCLE) != 0 ? 1 : 0;
    nombre = nombreNuevo != nullptr ? nombreNuevo : "";
    const int32_t r = AbreFlujo();
    if (r != 0) {
        envoltorio.reset();
        return r;
    }
    if (rect != nullptr) {
        rectPedido = *rect;
        conRect = 1;
    }
    abierto = true;
    return 0;
}

// The name stays inside the data folders; the file is read from disk, never from a pack.
Fichero* ReproductorVideo::AbreFichero()
{
    if (nombre.empty() || nombre.size() > LONGITUD_NOMBRE) {
        Avisa("the name \"" + nombre + "\" is empty or longer than 259 characters");
        return nullptr;
    }
    if (!IsNombreDatosSeguro(nombre.c_str())) {
        Avisa("the name \"" + nombre + "\" leaves the data folder; refused");
        return nullptr;
    }
    if (g_SistemaFicheros == nullptr) {
        Avisa("\"" + nombre + "\" cannot be looked for: there is no file system");
        return nullptr;
    }
    if (Fichero* f = AbreEnCarpeta(g_SistemaFicheros->GetCarpetaBase(), nombre)) return f;
    const FuenteCarpetas* carpetas = g_SistemaFicheros->GetFuenteCarpetas();
    if (carpetas != nullptr && carpetas->IsInicializada())
        if (Fichero* f = AbreEnCarpeta(carpetas->GetCarpetaInstalacion(), nombre)) return f;
    Avisa("\"" + nombre + "\" is in neither the base folder nor the install folder");
    return nullptr;
}

int32_t ReproductorVideo::AbreFlujo()
{
    terminado = 0;
    muestraPropia = 1;
    if (destino == nullptr) {
        Avisa("\"" + nombre + "\" has no surface to be drawn into");
        return 1;
    }
    Fichero* fichero = AbreFichero();
    if (fichero == nullptr) return 1;
    sonido = g_DispositivoSonido != nullptr && g_DispositivoSonido->IsAbierto() &&
                     g_DispositivoSonido->GetSalida() != nullptr
                 ? g_DispositivoSonido
                 : nullptr;
    flujo = std::make_unique<FlujoVideo>();
    std::string error;
    if (flujo->Abre(fichero, sonido != nullptr ? sonido->GetSalida()->GetFrecuencia() : 0, error) != FlujoVideo::OK) {
        Avisa("\"" + nombre + "\" cannot be played: " + error);
        flujo.reset();
        return 1;
    }
    if (CreaMuestra() != 0) {
        flujo.reset();
        return 1;
    }
    if (voz.Crea(sonido, *flujo) != 0) Avisa("\"" + nombre + "\" plays silent: no sound buffer could be made");
    base = 0;
    corriendo = false;
    Arranca();
    return 0;
}

// The sample takes the target's pixels when the target is RGB565; any other target gets a
// 32-bit sample, stretched into it.
int32_t ReproductorVideo::CreaMuestra()
{
    const int32_t ancho = flujo->GetAncho(), alto = flujo->GetAlto();
    muestraPropia = IsRGB565(*destino) ? 1 : 0;
    const int32_t bytes = muestraPropia ? 2 : 4;
    pitchMuestra = (ancho * bytes + kAlineacionFila - 1) / kAlineacionFila * kAlineacionFila;
    try {
        muestra.assign(size_t(pitchMuestra) * size_t(alto + 1), 0);
    } catch (const std::bad_alloc&) {
        Avisa("\"" + nombre + "\": no memory for its frames");
        return 1;
    }
    rectOrigen = {0, 0, ancho, alto};
    const int32_t r = muestraPropia
                          ? envoltorio->Asigna(muestra.data(), ancho, alto, pitchMuestra, 16, 0xF800, 0x07E0, 0x001F)
                          : envoltorio->Asigna(muestra.data(), ancho, alto, pitchMuestra, 32, 0xFF0000, 0xFF00, 0xFF);
    if (r != 0) {
        Avisa("\"" + nombre + "\": its frames cannot be held in a surface");
        return 1;
    }
    return 0;
}

void ReproductorVideo::LiberaFlujo()
{
    voz.Libera();
    if (envoltorio) envoltorio->Libera();
    muestra.clear();
    muestra.shrink_to_fit();
    flujo.reset();
    corriendo = false;
}

void ReproductorVideo::Libera()
{
    Detiene();
    LiberaFlujo();
    envoltorio.reset();
    abierto = false;
}

int64_t ReproductorVideo::GetTiempo() const { return corriendo ? base + (Microsegundos() - origen) : base; }

int64_t ReproductorVideo::GetTiempoFotograma() const { return flujo ? flujo->GetTiempoFotograma() : -1; }

void ReproductorVideo::Arranca()
{
    if (corriendo) return;
    origen = Microsegundos();
    corriendo = true;
    voz.Reproduce();
}

void ReproductorVideo::Detiene()
{
    if (!corriendo) return;
    base = GetTiempo();
    corriendo = false;
    voz.Para();
}

void ReproductorVideo::Pausa()
{
    if (!abierto) return;
    Detiene();
    parado = 1;
}

void ReproductorVideo::SetRect(const GERect* rect)
{
    conRect = rect != nullptr ? 1 : 0;
    if (rect != nullptr) rectPedido = *rect;
}

int32_t ReproductorVideo::Busca(int64_t tiempo)
{
    std::string error;
    if (!flujo || flujo->Busca(tiempo, error) != FlujoVideo::OK) {
        Avisa("\"" + nombre + "\" cannot be moved to " + std::to_string(tiempo / 1000) + " ms: " + error);
        return 1;
    }
    if (voz.Crea(sonido, *flujo) != 0) Avisa("\"" + nombre + "\" plays silent: no sound buffer could be made");
    if (!corriendo) voz.Para();
    base = tiempo;
    origen = Microsegundos();
    return 0;
}

// An ended video plays again from its start.
void ReproductorVideo::Rebobina()
{
    if (!abierto) return;
    if (Busca(0) != 0) {
        Termina("");
        return;
    }
    terminado = 0;
}

void ReproductorVideo::Termina(const std::string& motivo)
{
    terminado = 1;
    voz.Para();
    if (!motivo.empty()) Avisa("\"" + nombre + "\" " + motivo);
}

void ReproductorVideo::AvisaFinAnticipado()
{
    const int64_t declarada = flujo->GetDuracion(), fin = flujo->GetFinUltimoFotograma();
    // Half a frame of slack for the rounding of the declared length.
    if (declarada > 0 && fin + flujo->GetDuracionFotograma() / 2 < declarada)
        Avisa("\"" + nombre + "\" ends at " + std::to_string(fin / 1000) + " ms, before the " +
              std::to_string(declarada / 1000) + " ms it declares: the file is cut short");
}

int32_t ReproductorVideo::Repara()
{
    const int64_t tiempo = GetTiempo();
    Detiene();
    parado = 1;
    LiberaFlujo();
    if (AbreFlujo() != 0 || Busca(tiempo) != 0) {
        Termina("lost its frame surface and could not be opened again; it ends");
        return 1;
    }
    return 0;
}

int32_t ReproductorVideo::ActualizaMuestra()
{
    std::string error;
    const int32_t r = flujo->Avanza(GetTiempo(), error);
    if (r == FlujoVideo::ERROR) {
        Avisa("\"" + nombre + "\" ends early: " + error);
        return -1;
    }
    const auto formato = muestraPropia ? FlujoVideo::RGB565 : FlujoVideo::XRGB32;
    if (flujo->IsFotogramaNuevo() &&
        flujo->ConvierteFotograma(muestra.data(), pitchMuestra, formato) != FlujoVideo::OK) {
        Avisa("\"" + nombre + "\" ends early: a frame cannot be converted for the screen");
        return -1;
    }
    return r == FlujoVideo::FIN ? 1 : 0;
}

void ReproductorVideo::Actualiza()
{
    if (!abierto || terminado || !flujo) return;
    if (parado) {
        Arranca();
        parado = 0;
    }
    if (!envoltorio->IsCreada() && Repara() != 0) return;
    const int32_t r = ActualizaMuestra();
    if (r < 0) {
        Termina("");
        return;
    }
    if (r == 1) {
        if (bucle) {
            if (Busca(0) != 0) Termina("");
        } else {
            AvisaFinAnticipado();
            Termina("");
        }
    }
    if (terminado) return;
    voz.Alimenta(*flujo);
    if (!flujo->HayFotograma()) return;
    const GERect rect = CalculaRectDestino();
    const int32_t dibujado = muestraPropia ? destino->CopiaRect(rect, *envoltorio, rectOrigen)
                                           : destino->CopiaEscaladaGDI(rect, *envoltorio, rectOrigen);
    if (dibujado != 0)
        Termina("cannot be drawn at {" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                std::to_string(rect.ancho) + ", " + std::to_string(rect.alto) + "} of its target; it ends");
}

// With the screen flag, the client area of the window (the back buffer's whole picture), or the
// requested rectangle within it. Otherwise the requested rectangle or the whole target; clipped
// to the video's size when asked.
GERect ReproductorVideo::CalculaRectDestino() const
{
    const int32_t ancho = destino != nullptr ? destino->GetAncho() : 0;
    const int32_t alto = destino != nullptr ? destino->GetAlto() : 0;
    if (enPantalla) {
        const GERect cliente{0, 0, ancho, alto};
        return conRect ? GERect{cliente.x + rectPedido.x, cliente.y + rectPedido.y, rectPedido.ancho, rectPedido.alto}
                       : cliente;
    }
    GERect r = conRect ? rectPedido : GERect{0, 0, ancho, alto};
    if (recorte) {
        r.ancho = std::min(ancho - r.x, rectOrigen.ancho);
        r.alto = std::min(alto - r.y, rectOrigen.alto);
    }
    return r;
}
