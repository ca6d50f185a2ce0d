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
    if (abierto_) {
        LiberaFlujo();
        envoltorio_.reset();
        abierto_ = false;
    }
    terminado_ = parado_ = enPantalla_ = conRect_ = 0;
    pantalla_ = pantallaNueva;
    destino_ = destinoNuevo;
    envoltorio_ = std::make_unique<GESuperficieMemoria>();
    if (destino_ == nullptr && pantalla_ != nullptr) {
        // The screen picture and the back buffer are one surface here: the window shows the back
        // buffer, scaled; the screen flag only changes how rectangles are read.
        destino_ = &pantalla_->GetBackBuffer();
        enPantalla_ = (flags & FLAG_PANTALLA) != 0 ? 1 : 0;
    }
    recorte_ = (flags & FLAG_RECORTE) != 0 ? 1 : 0;
    bucle_ = (flags & FLAG_BUCLE) != 0 ? 1 : 0;
    nombre_ = nombreNuevo != nullptr ? nombreNuevo : "";
    const int32_t r = AbreFlujo();
    if (r != 0) {
        envoltorio_.reset();
        return r;
    }
    if (rect != nullptr) {
        rectPedido_ = *rect;
        conRect_ = 1;
    }
    abierto_ = true;
    return 0;
}

// The name stays inside the data folders; the file is read from disk, never from a pack.
Fichero* ReproductorVideo::AbreFichero()
{
    if (nombre_.empty() || nombre_.size() > LONGITUD_NOMBRE) {
        Avisa("the name \"" + nombre_ + "\" is empty or longer than 259 characters");
        return nullptr;
    }
    if (!IsNombreDatosSeguro(nombre_.c_str())) {
        Avisa("the name \"" + nombre_ + "\" leaves the data folder; refused");
        return nullptr;
    }
    if (g_SistemaFicheros == nullptr) {
        Avisa("\"" + nombre_ + "\" cannot be looked for: there is no file system");
        return nullptr;
    }
    if (Fichero* f = AbreEnCarpeta(g_SistemaFicheros->GetCarpetaBase(), nombre_)) return f;
    const FuenteCarpetas* carpetas = g_SistemaFicheros->GetFuenteCarpetas();
    if (carpetas != nullptr && carpetas->IsInicializada())
        if (Fichero* f = AbreEnCarpeta(carpetas->GetCarpetaInstalacion(), nombre_)) return f;
    Avisa("\"" + nombre_ + "\" is in neither the base folder nor the install folder");
    return nullptr;
}

int32_t ReproductorVideo::AbreFlujo()
{
    terminado_ = 0;
    muestraPropia_ = 1;
    if (destino_ == nullptr) {
        Avisa("\"" + nombre_ + "\" has no surface to be drawn into");
        return 1;
    }
    Fichero* fichero = AbreFichero();
    if (fichero == nullptr) return 1;
    sonido_ = g_DispositivoSonido != nullptr && g_DispositivoSonido->IsAbierto() &&
                      g_DispositivoSonido->GetSalida() != nullptr
                  ? g_DispositivoSonido
                  : nullptr;
    flujo_ = std::make_unique<FlujoVideo>();
    std::string error;
    if (flujo_->Abre(fichero, sonido_ != nullptr ? sonido_->GetSalida()->GetFrecuencia() : 0, error) !=
        FlujoVideo::OK) {
        Avisa("\"" + nombre_ + "\" cannot be played: " + error);
        flujo_.reset();
        return 1;
    }
    if (CreaMuestra() != 0) {
        flujo_.reset();
        return 1;
    }
    if (voz_.Crea(sonido_, *flujo_) != 0) Avisa("\"" + nombre_ + "\" plays silent: no sound buffer could be made");
    base_ = 0;
    corriendo_ = false;
    Arranca();
    return 0;
}

// The sample takes the target's pixels when the target is RGB565; any other target gets a
// 32-bit sample, stretched into it.
int32_t ReproductorVideo::CreaMuestra()
{
    const int32_t ancho = flujo_->GetAncho(), alto = flujo_->GetAlto();
    muestraPropia_ = IsRGB565(*destino_) ? 1 : 0;
    const int32_t bytes = muestraPropia_ ? 2 : 4;
    pitchMuestra_ = (ancho * bytes + kAlineacionFila - 1) / kAlineacionFila * kAlineacionFila;
    try {
        muestra_.assign(size_t(pitchMuestra_) * size_t(alto + 1), 0);
    } catch (const std::bad_alloc&) {
        Avisa("\"" + nombre_ + "\": no memory for its frames");
        return 1;
    }
    rectOrigen_ = {0, 0, ancho, alto};
    const int32_t r =
        muestraPropia_ ? envoltorio_->Asigna(muestra_.data(), ancho, alto, pitchMuestra_, 16, 0xF800, 0x07E0, 0x001F)
                       : envoltorio_->Asigna(muestra_.data(), ancho, alto, pitchMuestra_, 32, 0xFF0000, 0xFF00, 0xFF);
    if (r != 0) {
        Avisa("\"" + nombre_ + "\": its frames cannot be held in a surface");
        return 1;
    }
    return 0;
}

void ReproductorVideo::LiberaFlujo()
{
    voz_.Libera();
    if (envoltorio_) envoltorio_->Libera();
    muestra_.clear();
    muestra_.shrink_to_fit();
    flujo_.reset();
    corriendo_ = false;
}

void ReproductorVideo::Libera()
{
    Detiene();
    LiberaFlujo();
    envoltorio_.reset();
    abierto_ = false;
}

int64_t ReproductorVideo::GetTiempo() const { return corriendo_ ? base_ + (Microsegundos() - origen_) : base_; }

int64_t ReproductorVideo::GetTiempoFotograma() const { return flujo_ ? flujo_->GetTiempoFotograma() : -1; }

void ReproductorVideo::Arranca()
{
    if (corriendo_) return;
    origen_ = Microsegundos();
    corriendo_ = true;
    voz_.Reproduce();
}

void ReproductorVideo::Detiene()
{
    if (!corriendo_) return;
    base_ = GetTiempo();
    corriendo_ = false;
    voz_.Para();
}

void ReproductorVideo::Pausa()
{
    if (!abierto_) return;
    Detiene();
    parado_ = 1;
}

void ReproductorVideo::SetRect(const GERect* rect)
{
    conRect_ = rect != nullptr ? 1 : 0;
    if (rect != nullptr) rectPedido_ = *rect;
}

int32_t ReproductorVideo::Busca(int64_t tiempo)
{
    std::string error;
    if (!flujo_ || flujo_->Busca(tiempo, error) != FlujoVideo::OK) {
        Avisa("\"" + nombre_ + "\" cannot be moved to " + std::to_string(tiempo / 1000) + " ms: " + error);
        return 1;
    }
    if (voz_.Crea(sonido_, *flujo_) != 0) Avisa("\"" + nombre_ + "\" plays silent: no sound buffer could be made");
    if (!corriendo_) voz_.Para();
    base_ = tiempo;
    origen_ = Microsegundos();
    return 0;
}

// An ended video plays again from its start.
void ReproductorVideo::Rebobina()
{
    if (!abierto_) return;
    if (Busca(0) != 0) {
        Termina("");
        return;
    }
    terminado_ = 0;
}

void ReproductorVideo::Termina(const std::string& motivo)
{
    terminado_ = 1;
    voz_.Para();
    if (!motivo.empty()) Avisa("\"" + nombre_ + "\" " + motivo);
}

void ReproductorVideo::AvisaFinAnticipado()
{
    const int64_t declarada = flujo_->GetDuracion(), fin = flujo_->GetFinUltimoFotograma();
    // Half a frame of slack for the rounding of the declared length.
    if (declarada > 0 && fin + flujo_->GetDuracionFotograma() / 2 < declarada)
        Avisa("\"" + nombre_ + "\" ends at " + std::to_string(fin / 1000) + " ms, before the " +
              std::to_string(declarada / 1000) + " ms it declares: the file is cut short");
}

int32_t ReproductorVideo::Repara()
{
    const int64_t tiempo = GetTiempo();
    Detiene();
    parado_ = 1;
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
    const int32_t r = flujo_->Avanza(GetTiempo(), error);
    if (r == FlujoVideo::ERROR) {
        Avisa("\"" + nombre_ + "\" ends early: " + error);
        return -1;
    }
    const auto formato = muestraPropia_ ? FlujoVideo::RGB565 : FlujoVideo::XRGB32;
    if (flujo_->IsFotogramaNuevo() &&
        flujo_->ConvierteFotograma(muestra_.data(), pitchMuestra_, formato) != FlujoVideo::OK) {
        Avisa("\"" + nombre_ + "\" ends early: a frame cannot be converted for the screen");
        return -1;
    }
    return r == FlujoVideo::FIN ? 1 : 0;
}

void ReproductorVideo::Actualiza()
{
    if (!abierto_ || terminado_ || !flujo_) return;
    if (parado_) {
        Arranca();
        parado_ = 0;
    }
    if (!envoltorio_->IsCreada() && Repara() != 0) return;
    const int32_t r = ActualizaMuestra();
    if (r < 0) {
        Termina("");
        return;
    }
    if (r == 1) {
        if (bucle_) {
            if (Busca(0) != 0) Termina("");
        } else {
            AvisaFinAnticipado();
            Termina("");
        }
    }
    if (terminado_) return;
    voz_.Alimenta(*flujo_);
    if (!flujo_->HayFotograma()) return;
    const GERect rect = CalculaRectDestino();
    const int32_t dibujado = muestraPropia_ ? destino_->CopiaRect(rect, *envoltorio_, rectOrigen_)
                                            : destino_->CopiaEscaladaGDI(rect, *envoltorio_, rectOrigen_);
    if (dibujado != 0)
        Termina("cannot be drawn at {" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                std::to_string(rect.ancho) + ", " + std::to_string(rect.alto) + "} of its target; it ends");
}

// With the screen flag, the client area of the window (the back buffer's whole picture), or the
// requested rectangle within it. Otherwise the requested rectangle or the whole target; clipped
// to the video's size when asked.
GERect ReproductorVideo::CalculaRectDestino() const
{
    const int32_t ancho = destino_ != nullptr ? destino_->GetAncho() : 0;
    const int32_t alto = destino_ != nullptr ? destino_->GetAlto() : 0;
    if (enPantalla_) {
        const GERect cliente{0, 0, ancho, alto};
        return conRect_
                   ? GERect{cliente.x + rectPedido_.x, cliente.y + rectPedido_.y, rectPedido_.ancho, rectPedido_.alto}
                   : cliente;
    }
    GERect r = conRect_ ? rectPedido_ : GERect{0, 0, ancho, alto};
    if (recorte_) {
        r.ancho = std::min(ancho - r.x, rectOrigen_.ancho);
        r.alto = std::min(alto - r.y, rectOrigen_.alto);
    }
    return r;
}
