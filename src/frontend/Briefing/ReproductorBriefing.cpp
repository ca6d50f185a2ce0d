#include "frontend/Briefing/ReproductorBriefing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/TablaTextos.h"
#include "frontend/Briefing/ComandosMedios.h"
#include "frontend/Briefing/ComandosVisor.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "platform/Plataforma.h"
#include "sound/ReproductorVideo.h"

namespace {

EntornoBriefing s_entornoVacio;

using Crea = std::unique_ptr<ComandoBriefing> (*)();

template <class T, auto... Valores>
std::unique_ptr<ComandoBriefing> Nuevo()
{
    return std::make_unique<T>(Valores...);
}

struct Palabra {
    const char* texto;
    Crea crea;
};

// In this order; the first 58 compare exactly, the rest with letter case ignored.
constexpr int32_t NUM_EXACTAS = 58;
const Palabra kPalabras[ReproductorBriefing::NUM_PALABRAS] = {
    {"SETPOS", Nuevo<CBSetPos>},
    {"SETESCENARIO", Nuevo<CBSetEscenario>},
    {"SETCAMARA", Nuevo<CBSetCamara>},
    {"SETZOOM", Nuevo<CBSetZoom>},
    {"RUNJUEGO_ON", Nuevo<CBRunJuego, true>},
    {"RUNJUEGO_OFF", Nuevo<CBRunJuego, false>},
    {"DRAWJUEGO_ON", Nuevo<CBDrawJuego, true>},
    {"DRAWJUEGO_OFF", Nuevo<CBDrawJuego, false>},
    {"SOUND_OFF", Nuevo<CBSoundOff>},
    {"SETVOLUMEN_CERO", Nuevo<CBVolumenCero>},
    {"RESTOREVOLUMEN", Nuevo<CBRestauraVolumen>},
    {"SETINVULNERABLE_ON", Nuevo<CBInvulnerable>},
    {"STARTGOTO", Nuevo<CBIrA, CANAL_GOTO, 0>},
    {"STARTGIRACAMARA", Nuevo<CBGiraCamara, CANAL_GIRA_CAMARA, 0>},
    {"STARTGOTO1", Nuevo<CBIrA, CANAL_GOTO + 1, 1>},
    {"STARTGOTO2", Nuevo<CBIrA, CANAL_GOTO + 2, 2>},
    {"STARTGOTO3", Nuevo<CBIrA, CANAL_GOTO + 3, 3>},
    {"STARTGOTO4", Nuevo<CBIrA, CANAL_GOTO + 4, 4>},
    {"STARTGOTO5", Nuevo<CBIrA, CANAL_GOTO + 5, 5>},
    {"STARTGOTO6", Nuevo<CBIrA, CANAL_GOTO + 6, 6>},
    {"STARTSIGUEBICHO", Nuevo<CBSigueBicho, CANAL_SIGUE_BICHO, 0>},
    {"STARTWAVE", Nuevo<CBSonido, CANAL_WAVE>},
    {"STARTWAVE1", Nuevo<CBSonido, CANAL_WAVE + 1>},
    {"STARTWAVE2", Nuevo<CBSonido, CANAL_WAVE + 2>},
    {"STARTWAVE3", Nuevo<CBSonido, CANAL_WAVE + 3>},
    {"STARTWAVEM", Nuevo<CBSonido, CANAL_WAVE_M>},
    {"STARTWAVEMFADEOUT", Nuevo<CBFundidoMusica>},
    {"STARTBMP", Nuevo<CBImagen>},
    {"STARTFADE", Nuevo<CBFundido>},
    {"STARTVIDEO", Nuevo<CBVideo>},
    {"WAIT", Nuevo<CBEspera, CANAL_TIEMPO>},
    {"WAITGOTO", Nuevo<CBEspera, CANAL_GOTO>},
    {"WAITGIRACAMARA", Nuevo<CBEspera, CANAL_GIRA_CAMARA>},
    {"WAITGOTO1", Nuevo<CBEspera, CANAL_GOTO + 1>},
    {"WAITGOTO2", Nuevo<CBEspera, CANAL_GOTO + 2>},
    {"WAITGOTO3", Nuevo<CBEspera, CANAL_GOTO + 3>},
    {"WAITGOTO4", Nuevo<CBEspera, CANAL_GOTO + 4>},
    {"WAITGOTO5", Nuevo<CBEspera, CANAL_GOTO + 5>},
    {"WAITGOTO6", Nuevo<CBEspera, CANAL_GOTO + 6>},
    {"WAITWAVE", Nuevo<CBEspera, CANAL_WAVE>},
    {"WAITWAVE1", Nuevo<CBEspera, CANAL_WAVE + 1>},
    {"WAITWAVE2", Nuevo<CBEspera, CANAL_WAVE + 2>},
    {"WAITWAVE3", Nuevo<CBEspera, CANAL_WAVE + 3>},
    {"STOPBMP", Nuevo<CBDetiene, CANAL_BMP>},
    {"STOPFADE", Nuevo<CBDetiene, CANAL_FADE>},
    {"STOPWAVEM", Nuevo<CBDetiene, CANAL_WAVE_M>},
    {"WAITVIDEO", Nuevo<CBEspera, CANAL_VIDEO>},
    {"WAITFADE", Nuevo<CBEspera, CANAL_FADE>},
    {"WAITWAVEMFADEOUT", Nuevo<CBEspera, CANAL_WAVE_M_FADE>},
    {"SETFORMATOESCRITORIO_UNO_0", Nuevo<CBFormatoEscritorio, 0>},
    {"SETFORMATOESCRITORIO_DOS_0", Nuevo<CBFormatoEscritorio, 1>},
    {"SETFORMATOESCRITORIO_DOS_1", Nuevo<CBFormatoEscritorio, 2>},
    {"SETFORMATOESCRITORIO_TRES_0", Nuevo<CBFormatoEscritorio, 3>},
    {"SETFORMATOESCRITORIO_TRES_1", Nuevo<CBFormatoEscritorio, 4>},
    {"SETFORMATOESCRITORIO_CUATRO_0", Nuevo<CBFormatoEscritorio, 6>},
    {"SETFORMATOESCRITORIO_CUATRO_1", Nuevo<CBFormatoEscritorio, 7>},
    {"SETFORMATOESCRITORIO_CINCO_0", Nuevo<CBFormatoEscritorio, 8>},
    {"SETFORMATOESCRITORIO_SEIS_0", Nuevo<CBFormatoEscritorio, 9>},
    {"STARTINTERLUDIO", Nuevo<CBInterludio>},
    {"WAITINTERLUDIO", Nuevo<CBEspera, CANAL_INTERLUDIO>},
    {"WAITMENSAJETEXTO", Nuevo<CBEsperaMensaje>},
    {"WAITEVENTO", Nuevo<CBEsperaEvento>},
    {"SETFORMATOESCRITORIO_LIBRE", Nuevo<CBFormatoEscritorio, CBFormatoEscritorio::FORMATO_LIBRE>},
    {"LANZAEVENTOINTENDENCIA", Nuevo<CBLanzaEvento>},
    {"PRECARGAR_VIDEO", Nuevo<CBPrecargaVideo>},
    {"IF_GOTO", Nuevo<CBIfGoto>},
    {"GOTO", Nuevo<CBGoto>},
    {"ON_ESC_GOTO", Nuevo<CBOnEscGoto>},
    {"QUITAR_CARA", Nuevo<CBQuitaCara>},
};

bool IsEtiqueta(const NodoDatos* linea)
{
    return linea && linea->GetNumHijos() == 0 && linea->GetHijo("ETIQ") != nullptr;
}

void Avisa(const char* fichero, const char* motivo)
{
    char texto[400];
    std::snprintf(texto, sizeof texto, "Briefing %s: %s\n", fichero ? fichero : "", motivo);
    plataforma::SalidaDepuracion(texto);
}

}  // namespace

ReproductorBriefing::ReproductorBriefing(EntornoBriefing* entorno) : entorno(entorno ? entorno : &s_entornoVacio) {}

ReproductorBriefing::~ReproductorBriefing() { Descarga(); }

std::unique_ptr<ComandoBriefing> ReproductorBriefing::CreaComando(const char* palabra)
{
    if (palabra == nullptr) return nullptr;
    for (int32_t i = 0; i < NUM_PALABRAS; ++i) {
        const bool igual = i < NUM_EXACTAS ? std::strcmp(palabra, kPalabras[i].texto) == 0
                                           : IgualesSinMayusculas(palabra, kPalabras[i].texto);
        if (igual) return kPalabras[i].crea();
    }
    return nullptr;
}

int32_t ReproductorBriefing::Carga(const char* nombre)
{
    Descarga();
    if (nombre == nullptr || g_GestorFicherosDatos == nullptr) return 1;
    std::string ruta = std::string(kCarpeta) + nombre;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (fichero == nullptr) {
        Avisa(ruta.c_str(), "the file cannot be read");
        return 1;
    }
    const int32_t resultado = CargaRaiz(fichero->GetRaiz(), ruta.c_str());
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return resultado;
}

int32_t ReproductorBriefing::CargaRaiz(const NodoDatos* raiz, const char* nombre)
{
    Descarga();
    EntornoBriefing* e = entorno;
    cara = std::make_unique<ColaAnimacionesGrafico>([e] { return e->GetCaras(); });
    cara->Inicializa(POSICION_CARA[0], POSICION_CARA[1]);
    if (raiz == nullptr) return 1;

    if (const NodoDatos* evento = raiz->GetHijo("EVENTO_AL_FINALIZAR")) {
        const char* texto = evento->ValorTexto();
        eventoFinal = TablaTextos::Identificador(texto ? texto : "");
        hayEventoFinal = 1;
    }

    const NodoDatos* lineas = raiz->GetHijo("LINEAS");
    const int32_t numLineas = lineas ? lineas->GetNumHijos() : 0;
    for (int32_t i = 0; i < numLineas; ++i) {
        const NodoDatos* linea = lineas->GetHijoIndice(i);
        if (!IsEtiqueta(linea)) continue;
        const char* texto = linea->GetHijo("ETIQ")->ValorTexto();
        etiquetas.push_back({texto ? texto : "", int32_t(i - etiquetas.size())});
    }
    comandos.reserve(size_t(numLineas) - etiquetas.size());

    bool fallo = false;
    for (int32_t i = 0; i < numLineas && !fallo; ++i) {
        const NodoDatos* linea = lineas->GetHijoIndice(i);
        if (IsEtiqueta(linea)) continue;
        const NodoDatos* clave = linea && linea->GetNumHijos() > 0 ? linea->GetHijoIndice(0) : nullptr;
        const char* palabra = clave ? clave->ValorTexto() : nullptr;
        if (palabra == nullptr) {
            Avisa(nombre, "a line has neither a keyword nor a label");
            fallo = true;
        } else if (std::strlen(palabra) > MAX_PALABRA) {
            Avisa(nombre, "a keyword is longer than 256 characters");
            fallo = true;
        } else if (std::unique_ptr<ComandoBriefing> comando = CreaComando(palabra)) {
            // A command whose configuration fails stays, unconfigured, and still runs.
            comando->Configura(this, linea->GetNumHijos() > 1 ? linea->GetHijoIndice(1) : nullptr);
            comandos.push_back(std::move(comando));
        } else {
            const std::string motivo = std::string("unknown keyword \"") + palabra + "\"";
            Avisa(nombre, motivo.c_str());
            fallo = true;
        }
    }
    etiquetas.clear();
    if (fallo) {
        Descarga();
        return 1;
    }
    cargado = 1;
    return 0;
}

void ReproductorBriefing::Descarga()
{
    if (actual) actual->AlSalir();
    actual = nullptr;
    DetieneTodoFondo();
    comandos.clear();
    etiquetas.clear();
    cara.reset();
    cargado = juegoActivo = juegoPintado = liberacionRed = 0;
    indiceActual = salto = saltoEscape = -1;
    eventoFinal = 0;
    hayEventoFinal = 0;
    conjuntoCara = SIN_CARA;
    animacionCara = 0;
    tiempoCara = 0;
    volumenGuardado = -1.0f;
    ondaMusica = nullptr;
    if (videoPrecargado) videoPrecargado->Libera();
    videoPrecargado.reset();
}

void ReproductorBriefing::Vacia()
{
    if (cargado) Descarga();
    fondo.clear();
}

bool ReproductorBriefing::Avanza()
{
    if (actual) actual->AlSalir();
    actual = nullptr;
    if (indiceActual == -1) {
        if (!comandos.empty()) {
            indiceActual = 0;
            actual = comandos[0].get();
        }
        return actual != nullptr;
    }
    const int32_t siguiente = salto != -1 ? salto : indiceActual + 1;
    salto = -1;
    if (siguiente < GetNumComandos()) {
        indiceActual = siguiente;
        actual = comandos[size_t(siguiente)].get();
    }
    return actual != nullptr;
}

bool ReproductorBriefing::Ejecuta()
{
    if (conjuntoCara != SIN_CARA) {
        if (tiempoCara > 0) --tiempoCara;
        if (tiempoCara == 0) QuitaCara();
    }
    if (!cargado) return true;
    if (actual == nullptr && !Avanza()) return true;

    // A loop of commands with no TIMER would chain for ever within the tick: the tick stops when
    // it comes back to a command it has already run, and the loop goes on at the next tick.
    std::vector<uint8_t> corridos(comandos.size(), 0);
    for (;;) {
        ComandoBriefing* c = actual;
        if (corridos[size_t(indiceActual)]) break;
        corridos[size_t(indiceActual)] = 1;
        if (!c->IsIniciado()) {
            c->Inicia();
            c->SetCuenta(c->GetTimer());
            c->SetIniciado();
        }
        const bool ocupado = c->IsOcupado();
        c->SetCuenta(c->GetCuenta() - 1);
        if (ocupado || c->GetCuenta() > 0) break;
        const bool encadenado = c->IsEncadenado();
        if (!Avanza()) return true;
        if (!encadenado) break;
    }
    BarreFondo();
    return false;
}

void ReproductorBriefing::ActualizaFondo()
{
    if (cargado) BarreFondo();
}

void ReproductorBriefing::BarreFondo()
{
    barriendo = 1;
    for (size_t i = 0; i < fondo.size();) {
        ComandoBriefingFondo* b = fondo[i];
        if (b->IsActivo()) {
            ++i;
            continue;
        }
        b->Finaliza();
        fondo.erase(fondo.begin() + std::ptrdiff_t(i));
    }
    barriendo = 0;
}

void ReproductorBriefing::Pinta(GELienzo& lienzo)
{
    for (ComandoBriefingFondo* b : fondo) b->PintaFondo(lienzo);
    if (actual) actual->Pinta(lienzo);
    if (cara) cara->Actualiza(&lienzo);
}

bool ReproductorBriefing::Escapa()
{
    bool fin = false;
    if (saltoEscape == -1) {
        salto = GetNumComandos();
        fin = true;
    } else {
        salto = saltoEscape < GetNumComandos() ? saltoEscape : -1;
    }
    DetieneTodoFondo();
    if (actual) actual->Termina();
    saltoEscape = -1;
    return fin;
}

void ReproductorBriefing::Pausa(bool pausa)
{
    for (ComandoBriefingFondo* b : fondo) {
        if (pausa)
            b->Pausa();
        else
            b->Reanuda();
    }
}

void ReproductorBriefing::EnviaMensajeTexto(const char* texto)
{
    for (auto& c : comandos) c->RecibeMensaje(texto);
}

void ReproductorBriefing::EnviaEvento(uint32_t codigo)
{
    for (auto& c : comandos) c->RecibeEvento(codigo);
}

void ReproductorBriefing::LanzaEnFondo(ComandoBriefingFondo* comando)
{
    DetieneFondo(comando->GetCanal());
    if (!barriendo) fondo.push_back(comando);
}

bool ReproductorBriefing::HayEnFondo(int32_t canal) const
{
    return std::any_of(fondo.begin(), fondo.end(),
                       [canal](const ComandoBriefingFondo* b) { return b->GetCanal() == canal; });
}

bool ReproductorBriefing::SigueEnFondo(int32_t canal) const
{
    return std::any_of(fondo.begin(), fondo.end(),
                       [canal](const ComandoBriefingFondo* b) { return b->GetCanal() == canal && !b->IsUltimoTick(); });
}

void ReproductorBriefing::DetieneFondo(int32_t canal)
{
    for (auto it = fondo.begin(); it != fondo.end(); ++it) {
        if ((*it)->GetCanal() != canal) continue;
        ComandoBriefingFondo* b = *it;
        fondo.erase(it);
        b->Finaliza();
        return;
    }
}

void ReproductorBriefing::DetieneTodoFondo()
{
    std::vector<ComandoBriefingFondo*> lista;
    lista.swap(fondo);
    for (ComandoBriefingFondo* b : lista) b->Finaliza();
}

void ReproductorBriefing::SaltaA(int32_t indice)
{
    if (indice >= 0 && indice < GetNumComandos()) salto = indice;
}

bool ReproductorBriefing::TomaLiberacionRed()
{
    const bool liberado = liberacionRed != 0;
    liberacionRed = 0;
    return liberado;
}

void ReproductorBriefing::SetSaltoEscape(int32_t indice)
{
    if (indice == -1 || (indice >= 0 && indice < GetNumComandos())) saltoEscape = indice;
}

int32_t ReproductorBriefing::BuscaEtiqueta(const char* nombre) const
{
    if (nombre == nullptr) return -1;
    for (const Etiqueta& e : etiquetas)
        if (IgualesSinMayusculas(e.nombre, nombre)) return e.indice;
    return -1;
}

void ReproductorBriefing::SetCara(int32_t conjunto, int32_t animacion, int32_t reposo, int32_t mantener)
{
    if (conjunto == SIN_CARA || animacion == -1) {
        QuitaCara();
        return;
    }
    if (cara) {
        if (reposo != -1)
            cara->EncolaDosItems(conjunto, animacion, true, reposo);
        else
            cara->EncolaItem(conjunto, animacion, true, true);
    }
    conjuntoCara = conjunto;
    animacionCara = animacion;
    tiempoCara = mantener;
}

void ReproductorBriefing::QuitaCara()
{
    if (cara) cara->Inicializa(POSICION_CARA[0], POSICION_CARA[1]);
    conjuntoCara = SIN_CARA;
}

void ReproductorBriefing::SetVideoPrecargado(std::unique_ptr<ReproductorVideo> video)
{
    if (videoPrecargado) videoPrecargado->Libera();
    videoPrecargado = std::move(video);
}

std::unique_ptr<ReproductorVideo> ReproductorBriefing::TomaVideoPrecargado() { return std::move(videoPrecargado); }

float ReproductorBriefing::GetVolumenGuardado()
{
    return volumenGuardado >= 0.0f ? volumenGuardado : entorno->GetVolumen();
}
