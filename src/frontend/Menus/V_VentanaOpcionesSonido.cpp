#include "frontend/Menus/V_VentanaOpcionesSonido.h"

#include <algorithm>
#include <new>

#include "Juego/Mision/Mision.h"
#include "data/Configuracion.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "sound/DispositivoSonido.h"
#include "utils/V_Barra.h"

namespace {

constexpr const char* kLibreria = "DATA\\MENUS\\soundopts.GRL";
constexpr int32_t kVolumenX = 354, kSwitchX = 248;
constexpr int32_t kY[V_VentanaOpcionesSonido::NUM_BARRAS] = {108, 149, 189, 230, 268, 349};

float* VolumenDe(int32_t barra)
{
    if (!g_Configuracion) return nullptr;
    switch (barra) {
    case V_VentanaOpcionesSonido::GENERAL: return &g_Configuracion->volGeneral;
    case V_VentanaOpcionesSonido::MUSICA: return &g_Configuracion->volMusicaJuego;
    case V_VentanaOpcionesSonido::EFECTOS: return &g_Configuracion->volEfectosJuego;
    case V_VentanaOpcionesSonido::ALIADOS: return &g_Configuracion->volAllied;
    case V_VentanaOpcionesSonido::BRIEFING: return &g_Configuracion->volBriefing;
    default: return nullptr;
    }
}

}  // namespace

int32_t V_VentanaOpcionesSonido::Crea(PantallaOpciones* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Barra*& b : barras) b = nullptr;
    opciones = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    opciones = pantalla;
    for (int32_t i = 0; i < NUM_BARRAS; ++i) {
        auto* barra = new (std::nothrow) V_Barra;
        if (!barra) return 1;
        const bool interruptor = i == INTERRUPTOR_MUSICA;
        if (barra->Crea(interruptor ? 187 : 256, 30, interruptor ? 66 : 16, 18, 27, 15) != 0) {
            delete barra;
            return 1;
        }
        barra->SetRango(0, interruptor ? 1 : 100, interruptor ? 0 : 50);
        barras[i] = barra;
        AnadeHijo(barra);
    }
    return 0;
}

int32_t V_VentanaOpcionesSonido::ValorDeVolumen(float volumen) { return static_cast<int32_t>(volumen * 100.0f); }

void V_VentanaOpcionesSonido::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BARRAS; ++i)
        if (barras[i])
            barras[i]->SetPosicion(origen[0] + (i == INTERRUPTOR_MUSICA ? kSwitchX : kVolumenX), origen[1] + kY[i]);
}

void V_VentanaOpcionesSonido::Muestra()
{
    SetRect(GetRectPantalla());
    for (int32_t i = 0; i < NUM_BARRAS; ++i) {
        if (!barras[i]) continue;
        if (const float* volumen = VolumenDe(i))
            barras[i]->SetValor(ValorDeVolumen(*volumen));
        else if (i == INTERRUPTOR_MUSICA)
            barras[i]->SetValor(g_Configuracion && !g_Configuracion->musicaJuego ? 1 : 0);
    }
    SetHijoActivo(nullptr);
    if (!opciones) return;
    opciones->CargaLibreria(kLibreria, "soundopts");
    GEImagen* pulgar = opciones->GetGraficoLibreria("botonbarra");
    for (V_Barra* b : barras)
        if (b) b->SetImagenPulgar(pulgar);
}

// Every change is applied at once and written to the options file.
void V_VentanaOpcionesSonido::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (comando != V_Barra::COMANDO_VALOR || !g_Configuracion) return;
    int32_t cual = -1;
    for (int32_t i = 0; i < NUM_BARRAS; ++i)
        if (emisor && emisor == barras[i]) cual = i;
    if (cual < 0) return;
    const int32_t valor = barras[cual]->GetValor();
    if (cual == INTERRUPTOR_MUSICA) {
        g_Configuracion->musicaJuego = valor == 0;
        g_Configuracion->Graba();
        if (opciones) opciones->ActualizaMusica();
        return;
    }
    const float v = std::clamp(static_cast<float>(valor) * 0.01f, 0.0f, 1.0f);
    *VolumenDe(cual) = v;
    g_Configuracion->Graba();
    switch (cual) {
    case GENERAL:
        if (g_DispositivoSonido) g_DispositivoSonido->SetVolumen(v);
        break;
    case MUSICA:
        if (g_Mision) g_Mision->SetVolumenMusica(v);
        if (opciones) opciones->SetVolumenMusica(v);
        break;
    case EFECTOS:
        if (g_Mision) g_Mision->SetVolumenAmbiente(v);
        break;
    default: break;
    }
}

bool V_VentanaOpcionesSonido::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento) || evento.param1 != TECLA_ESCAPE) return false;
    if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
    return true;
}

void V_VentanaOpcionesSonido::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        if (opciones) opciones->MuestraVentanaOpciones(PantallaOpciones::OPCIONES);
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}
