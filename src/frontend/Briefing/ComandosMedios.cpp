#include "frontend/Briefing/ComandosMedios.h"

#include <cmath>
#include <cstdio>

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Sonido/CarpetasVoz.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "frontend/Briefing/Interludio.h"
#include "frontend/Briefing/ReproductorBriefing.h"
#include "platform/Plataforma.h"

namespace {

// The longest path a command builds; a longer one is refused, not cut into another name.
constexpr size_t MAX_RUTA = 259;
// The longest FILE of a wave.
constexpr size_t MAX_FICHERO = 256;
constexpr const char* kCarpetaVideos = "DATA\\QUASK\\";
constexpr const char* kCarpetaMisiones = "DATA\\MISIONES\\";
// Open modes of a briefing video: stretched to the given size, or at the video's own size.
constexpr uint32_t kModoTamano = 0x8;
constexpr uint32_t kModoNatural = 0x8 | ReproductorVideo::FLAG_RECORTE;

void Avisa(const char* clave, const std::string& nombre, const char* motivo)
{
    char texto[600];
    std::snprintf(texto, sizeof texto, "Briefing %s \"%.400s\": %s\n", clave, nombre.c_str(), motivo);
    plataforma::SalidaDepuracion(texto);
}

// A name taken from the timeline that stays inside its folder, with a message when it does not.
bool IsNombreAdmitido(const char* clave, const std::string& nombre)
{
    if (IsNombreDatosSeguro(nombre.c_str())) return true;
    Avisa(clave, nombre, "refused: the name leaves the data folders");
    return false;
}

// The path a command builds, refused (with a message) when longer than 259 characters.
bool CabeRuta(const char* clave, const std::string& ruta)
{
    if (ruta.size() <= MAX_RUTA) return true;
    Avisa(clave, ruta, "refused: the path is longer than 259 characters");
    return false;
}

// A list of two integers; false when absent. `bien` is cleared when present but not of two.
bool LeePar(const NodoDatos* parametros, const char* clave, int32_t par[2], bool& bien)
{
    const NodoDatos* nodo = parametros ? parametros->GetHijo(clave) : nullptr;
    if (nodo == nullptr) return false;
    if (nodo->GetNumHijos() != 2) {
        bien = false;
        return false;
    }
    par[0] = nodo->GetHijoIndice(0)->ValorInt();
    par[1] = nodo->GetHijoIndice(1)->ValorInt();
    return true;
}

}  // namespace

// ---- Voices and the music wave ----

int32_t CBSonido::LeeParametros(const NodoDatos* parametros)
{
    nombre.clear();
    manejador = 0;
    conjuntoCara = ReproductorBriefing::SIN_CARA;
    animacionHablar = animacionQuieto = -1;
    conCara = 0;
    mantenerCara = TIEMPO_CARA;

    std::string fichero;
    if (!LeeTextoComando(parametros, "FILE", fichero) || fichero.empty()) return 1;
    if (fichero.size() > MAX_FICHERO) {
        Avisa("FILE", fichero, "refused: longer than 256 characters");
        return 1;
    }
    std::string carpeta;
    std::string tipo;
    if (LeeTextoComando(parametros, "ESP", tipo)) carpeta = GetCarpetaVozPersonaje(tipo.c_str());

    std::string cara;
    if (LeeTextoComando(parametros, "ANIM_CARA", cara)) {
        std::string hablar = "HABLAR", quieto = "QUIETO";
        LeeTextoComando(parametros, "ANIM_SEC", hablar);
        LeeTextoComando(parametros, "ANIM_SEC_MANTENER", quieto);
        conjuntoCara = Secuencias3d::GetIdCara(cara.c_str());
        if (const Secuencias3d* caras = dueno->Entorno().GetCaras()) {
            animacionHablar = caras->BuscaPorNombre(conjuntoCara, hablar.c_str());
            animacionQuieto = caras->BuscaPorNombre(conjuntoCara, quieto.c_str());
        }
        mantenerCara = parametros->GetInt("TIME_MANTENER_CARA", TIEMPO_CARA);
        if (parametros->GetBool("MANTENER_CARA", false)) mantenerCara = -1;
    }
    conCara = conjuntoCara != ReproductorBriefing::SIN_CARA ? 1 : 0;

    if (!IsNombreAdmitido("FILE", fichero)) return 1;
    const std::string ruta = carpeta + fichero;
    if (!CabeRuta("FILE", ruta)) return 1;
    nombre = ruta;
    return 0;
}

// The command enters its channel before it plays: the wave it replaces there ends first, so that
// the face the old one hides on its way out is not the one this one shows.
void CBSonido::Inicia()
{
    ComandoBriefingFondo::Inicia();
    EntornoBriefing& entorno = dueno->Entorno();
    if (!nombre.empty()) {
        if (canal == CANAL_WAVE_M) {
            manejador = entorno.CreaMusica(nombre.c_str());
            dueno->SetOndaMusica(this);
        } else {
            manejador = entorno.ReproduceVoz(nombre.c_str());
        }
    }
    if (conCara) dueno->SetCara(conjuntoCara, animacionHablar, animacionQuieto, -1);
}

void CBSonido::Actualiza()
{
    if (manejador != 0 && (canal == CANAL_WAVE_M || dueno->Entorno().IsVozActiva(uint32_t(manejador)))) return;
    SetTerminando(true);
}

void CBSonido::Finaliza()
{
    EntornoBriefing& entorno = dueno->Entorno();
    if (manejador != 0) {
        if (canal == CANAL_WAVE_M)
            entorno.ParaMusica(int32_t(manejador));
        else
            entorno.ParaVoz(uint32_t(manejador));
    }
    manejador = 0;
    if (!conCara) return;
    if (mantenerCara != 0)
        dueno->SetTiempoCara(mantenerCara);
    else
        dueno->QuitaCara();
}

void CBSonido::Pausa()
{
    if (manejador == 0) return;
    if (canal == CANAL_WAVE_M)
        dueno->Entorno().PausaMusica(int32_t(manejador));
    else
        dueno->Entorno().PausaVoz(uint32_t(manejador));
}

void CBSonido::Reanuda()
{
    if (manejador == 0) return;
    if (canal == CANAL_WAVE_M)
        dueno->Entorno().ReanudaMusica(int32_t(manejador));
    else
        dueno->Entorno().ReanudaVoz(uint32_t(manejador));
}

void CBFundidoMusica::Inicia()
{
    volumen = dueno->Entorno().GetVolumenMusicaJuego();
    onda = dueno->GetOndaMusica();
    ComandoBriefingFondo::Inicia();
}

void CBFundidoMusica::Actualiza()
{
    EntornoBriefing& entorno = dueno->Entorno();
    const bool conOnda = onda != nullptr && onda->GetManejador() != 0;
    if (volumen <= 0.0f) {
        SetTerminando(true);
        if (conOnda) {
            entorno.ParaMusica(int32_t(onda->GetManejador()));
            onda->SueltaManejador();
        }
        return;
    }
    // What is left below a ten-thousandth is the rounding of the steps, not volume: a full fade
    // reaches 0 on its fortieth tick.
    volumen -= PASO;
    if (volumen < 1e-4f) volumen = 0.0f;
    if (conOnda)
        entorno.SetVolumenMusica(int32_t(onda->GetManejador()), onda->GetNombre().c_str(), volumen,
                                 dueno->IsJuegoActivo());
}

// ---- The picture ----

CBImagen::CBImagen() : ComandoBriefingFondo(CANAL_BMP) {}

CBImagen::~CBImagen() = default;

int32_t CBImagen::LeeParametros(const NodoDatos* parametros)
{
    libreria.clear();
    elemento.clear();
    LeeTextoComando(parametros, "LIB", libreria);
    LeeTextoComando(parametros, "BMP", elemento);
    carpetaMision = parametros && parametros->GetBool("DIRMIS", false) ? 1 : 0;
    return 0;
}

void CBImagen::Inicia()
{
    grafica.reset();
    imagen = nullptr;
    const char* mision = dueno->Entorno().GetCarpetaMision();
    if (!libreria.empty() && !elemento.empty() && mision != nullptr && mision[0] != '\0' &&
        IsNombreAdmitido("LIB", libreria) && IsNombreAdmitido("DIRMIS", mision)) {
        const std::string ruta = carpetaMision ? std::string(kCarpetaMisiones) + mision + "\\" + libreria
                                               : std::string(ReproductorBriefing::kCarpeta) + libreria;
        if (CabeRuta("LIB", ruta)) {
            grafica = std::make_unique<GELibreriaGrafica>();
            if (grafica->Carga(ruta.c_str()) == 0) {
                grafica->CalculaPaletas(g_FormatoRGB565);
                imagen = grafica->BuscaImagen(elemento.c_str());
            } else {
                Avisa("LIB", ruta, "the library does not load");
            }
        }
    }
    ComandoBriefingFondo::Inicia();
}

void CBImagen::PintaFondo(GELienzo& lienzo)
{
    constexpr uint32_t kModoSolido = 1;
    constexpr int32_t kOpaco = 32;
    if (imagen) lienzo.PintaImagen(0, 0, imagen, 0, nullptr, kModoSolido, kOpaco);
}

void CBImagen::Finaliza()
{
    imagen = nullptr;
    grafica.reset();
}

// ---- The fade ----

int32_t CBFundido::LeeParametros(const NodoDatos* parametros)
{
    ticks = parametros ? parametros->GetInt("TICKS", 30) : 30;
    inicio = parametros ? parametros->GetFloat("INI", 0.0f) : 0.0f;
    fin = parametros ? parametros->GetFloat("FIN", 1.0f) : 1.0f;
    mantener = parametros && parametros->GetBool("MANTENER", false) ? 1 : 0;
    if (!(inicio >= 0.0f)) inicio = 0.0f;
    if (!(fin <= 1.0f)) fin = 1.0f;
    if (inicio > fin) inicio = fin;
    rgb[0] = rgb[1] = rgb[2] = 0;
    const NodoDatos* color = parametros ? parametros->GetHijo("RGB") : nullptr;
    if (color == nullptr) return 0;
    if (color->GetNumHijos() != 3) return 1;
    for (int32_t i = 0; i < 3; ++i) rgb[i] = color->GetHijoIndice(i)->ValorInt();
    return 0;
}

void CBFundido::Inicia()
{
    paso = 0;
    ComandoBriefingFondo::Inicia();
}

void CBFundido::Actualiza()
{
    if (paso < ticks) ++paso;
    if (paso >= ticks && !mantener) SetTerminando(true);
}

bool CBFundido::IsUltimoTick() const { return !mantener && int64_t(paso) + 1 >= ticks; }

float CBFundido::GetCobertura() const
{
    const float c = ticks > 0 ? float(paso) / float(ticks) * (fin - inicio) + inicio : fin;
    return c < 0.0f ? 0.0f : c > 1.0f ? 1.0f : c;
}

uint32_t CBFundido::GetColor() const
{
    auto canal8 = [](int32_t v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Color565(canal8(rgb[0]), canal8(rgb[1]), canal8(rgb[2]));
}

void CBFundido::PintaFondo(GELienzo& lienzo) { Funde(lienzo, GetCobertura(), GetColor()); }

void CBFundido::Funde(GELienzo& lienzo, float cobertura, uint32_t color)
{
    const float peso = std::round(cobertura * 32.0f);
    if (peso <= 0.0f) return;
    lienzo.FundeColor(peso / 32.0f, color);
}

// ---- Videos ----

int32_t VideoBriefing::Lee(const NodoDatos* parametros)
{
    nombre.clear();
    rect[0] = rect[1] = rect[2] = rect[3] = 0;
    conTamano = 0;
    std::string fichero;
    bool bien = true;
    if (!LeeTextoComando(parametros, "FILE", fichero) || fichero.empty()) return 1;
    LeePar(parametros, "POS", rect, bien);
    if (LeePar(parametros, "TAM", rect + 2, bien)) conTamano = 1;
    if (!bien) return 1;
    nombre = fichero;
    return 0;
}

std::unique_ptr<ReproductorVideo> VideoBriefing::Abre(EntornoBriefing& entorno, bool natural) const
{
    if (nombre.empty() || !IsNombreAdmitido("FILE", nombre)) return nullptr;
    const std::string ruta = kCarpetaVideos + nombre;
    if (!CabeRuta("FILE", ruta)) return nullptr;
    auto video = std::make_unique<ReproductorVideo>();
    const GERect r{rect[0], rect[1], rect[2], rect[3]};
    const uint32_t modo = conTamano && !natural ? kModoTamano : kModoNatural;
    if (video->Abre(entorno.GetPantalla(), ruta.c_str(), nullptr, &r, modo) != 0) return nullptr;
    return video;
}

int32_t CBPrecargaVideo::LeeParametros(const NodoDatos* parametros) { return video.Lee(parametros); }

void CBPrecargaVideo::Inicia()
{
    std::unique_ptr<ReproductorVideo> abierto = video.Abre(dueno->Entorno(), true);
    if (abierto == nullptr) return;
    abierto->Pausa();
    dueno->SetVideoPrecargado(std::move(abierto));
}

CBVideo::~CBVideo()
{
    if (reproductor) reproductor->Libera();
}

int32_t CBVideo::LeeParametros(const NodoDatos* parametros)
{
    precargado = parametros && parametros->GetBool("PRECARGADO", false) ? 1 : 0;
    if (precargado) return 0;
    return video.Lee(parametros);
}

void CBVideo::Inicia()
{
    if (reproductor) reproductor->Libera();
    reproductor = precargado ? dueno->TomaVideoPrecargado() : video.Abre(dueno->Entorno(), false);
    ComandoBriefingFondo::Inicia();
}

void CBVideo::Actualiza()
{
    if (reproductor == nullptr)
        SetTerminando(true);
    else if (reproductor->IsAbierto() && reproductor->IsTerminado())
        SetTerminando(true);
}

void CBVideo::PintaFondo(GELienzo& lienzo)
{
    (void)lienzo;
    if (reproductor && reproductor->IsAbierto()) reproductor->Actualiza();
}

void CBVideo::Finaliza()
{
    if (reproductor && reproductor->IsAbierto()) reproductor->Pausa();
}

// ---- The interlude ----

CBInterludio::CBInterludio() : ComandoBriefingFondo(CANAL_INTERLUDIO) {}

CBInterludio::~CBInterludio() = default;

bool CBInterludio::Libera()
{
    interludio.reset();
    return ComandoBriefing::Libera();
}

int32_t CBInterludio::LeeParametros(const NodoDatos* parametros)
{
    interludio = std::make_unique<Interludio>();
    fichero.clear();
    ventana[0] = ventana[1] = 0;
    const NodoDatos* posicion = parametros ? parametros->GetHijo("POSVENTANA") : nullptr;
    if (!LeeTextoComando(parametros, "FILE", fichero) || posicion == nullptr) {
        interludio.reset();
        return 1;
    }
    if (posicion->GetNumHijos() == 2) {
        ventana[0] = posicion->GetHijoIndice(0)->ValorInt();
        ventana[1] = posicion->GetHijoIndice(1)->ValorInt();
    }
    relleno = parametros->GetBool("FILLFONDO", false) ? 1 : 0;
    return 0;
}

void CBInterludio::Inicia()
{
    if (interludio) interludio->Carga(fichero.c_str(), ventana[0], ventana[1], relleno != 0);
    ComandoBriefingFondo::Inicia();
}

void CBInterludio::Actualiza()
{
    if (interludio == nullptr || interludio->Actualiza()) SetTerminando(true);
}

void CBInterludio::PintaFondo(GELienzo& lienzo)
{
    if (interludio) interludio->Pinta(lienzo);
}

void CBInterludio::Finaliza()
{
    if (interludio) interludio->Libera();
}
