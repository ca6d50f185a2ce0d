#include "Juego/Percepcion/DibujoConoVista.h"

#include <new>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Percepcion/EscenasDeMundo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Percepcion/ParteConoVista.h"
#include "Juego/Percepcion/Vista.h"
#include "data/GrabaCarga.h"

namespace {

// A view is on show while one of its renderers is looked through; a sub-scenario's objects are
// drawn in its parent too.
bool IsMostrada(GEEscenario3D& vista)
{
    return vista.HayRenderActivo() || (vista.padre != nullptr && vista.padre->HayRenderActivo());
}

}  // namespace

bool DibujoConoVista::NuevaArea()
{
    area.reset();
    area.reset(new (std::nothrow) AreaVisible);
    creado = area ? 1 : 0;
    return area != nullptr;
}

int32_t DibujoConoVista::Crea()
{
    observado.Desenlaza();
    return NuevaArea() ? 0 : 1;
}

void DibujoConoVista::Libera()
{
    if (creado) area.reset();
    creado = 0;
    observado.Desenlaza();
}

void DibujoConoVista::Vacia()
{
    area.reset();
    observado.Desenlaza();
}

void DibujoConoVista::Destruye() { area.reset(); }

void DibujoConoVista::TerminaObservacion()
{
    // The next area computed on the vision starts afresh.
    if (Bicho* b = observado.Get(); b != nullptr && b->GetVista() != nullptr) b->GetVista()->configurada = 1;
    if (area) area->Detiene();
    observado.Desenlaza();
}

void DibujoConoVista::SetBichoObservado(Bicho* bicho)
{
    if (bicho == observado.Get()) return;
    if (observado) TerminaObservacion();
    if (bicho == nullptr) return;
    Vista* vista = bicho->GetVistaActiva();
    if (vista == nullptr) return;
    observado.Enlaza(bicho);
    if (area) area->Inicia(vista);
}

void DibujoConoVista::Actualiza()
{
    Bicho* b = observado.Get();
    if (b != nullptr && b->GetVistaActiva() != nullptr && area && area->IsActiva()) {
        // A scene that is not on screen skips the tick; the character stays watched.
        GEEscenario3D* vista = GetVistaEscena(GetEscenarioObservado());
        if (vista != nullptr && IsMostrada(*vista) && area->Calcula()) Construye(*b);
        return;
    }
    // A watched character that was deleted took its vision with it: only the area stops.
    TerminaObservacion();
}

int32_t DibujoConoVista::GetEscenarioObservado() const
{
    const Bicho* b = observado.Get();
    if (b == nullptr) return -1;
    if (b->GetVentanaEnUso() != nullptr) {
        PosMundo salida;
        if (b->GetPosVentanaEnUso(salida)) return GetEscenarioDePoligonoDe(mundo, salida.poligono);
    }
    return b->GetEscenario();
}

GEEscenario3D* DibujoConoVista::GetVistaEscena(int32_t escena) const
{
    const ListaEscenarios* lista = GetEscenariosDe(mundo);
    Escenario* e = lista != nullptr ? lista->GetEscenario(escena) : nullptr;
    return e != nullptr && e->vista ? e->vista->GetGrafico() : nullptr;
}

void DibujoConoVista::GetColoresDeColorCono(const uint8_t color[3], uint32_t colores[3])
{
    // Near, middle and far: the whole colour, three quarters and half of it.
    constexpr uint32_t partes[3] = {4, 3, 2};
    for (int32_t i = 0; i < 3; ++i) {
        const uint32_t r = color[0] * partes[i] / 4, g = color[1] * partes[i] / 4, b = color[2] * partes[i] / 4;
        colores[i] = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    }
}

void DibujoConoVista::GetColores(const Mundo& mundo, const Bicho& bicho, int32_t escena, uint32_t colores[3])
{
    // The vision's cone colour, when it is not the one every vision starts with.
    uint8_t cono[3] = {COLOR_CONO_INICIAL[0], COLOR_CONO_INICIAL[1], COLOR_CONO_INICIAL[2]};
    if (const Vista* vista = bicho.GetVista()) vista->GetColorCono(cono[0], cono[1], cono[2]);
    const bool colorPropio =
        cono[0] != COLOR_CONO_INICIAL[0] || cono[1] != COLOR_CONO_INICIAL[1] || cono[2] != COLOR_CONO_INICIAL[2];
    if (bicho.GetBandoDefinido() == BANDO_NEUTRAL) {
        for (int32_t i = 0; i < 3; ++i) colores[i] = COLORES_CONO_NEUTRAL[i];
    } else if (colorPropio) {
        GetColoresDeColorCono(cono, colores);
    } else if (bicho.IsEstado(PALABRA_ZONA, FLAG_BICHO_ALERTA)) {
        for (int32_t i = 0; i < 3; ++i) colores[i] = COLORES_CONO_ALERTA[i];
    } else {
        GetColoresVistaDe(mundo, bicho.GetBandoDefinido() == BANDO_ALEMAN, escena, colores);
    }
}

void DibujoConoVista::Construye(const Bicho& bicho)
{
    const ListaGeometriasEscenario* escenas = GetGeometriasDe(mundo);
    const int32_t escena = escenas != nullptr ? escenas->GetIndice(area->GetEscenaOjo()) : -1;
    uint32_t colores[3];
    GetColores(mundo, bicho, escena, colores);
    GEEscenario3D* vista = GetVistaEscena(escena);
    if (vista == nullptr) return;
    const uint32_t frame = TickMision();

    for (const PoligonoVisible& pieza : area->GetPiezas()) {
        const int32_t n = pieza.numVertices;
        if (n <= 2 || pieza.fuente == nullptr || pieza.banda < BANDA_CONO_LEJOS || pieza.banda > BANDA_CONO_CERCA)
            continue;
        GEObjetoGrafico* objeto = vista->CreaObjeto(vista->objetosTick);
        if (objeto == nullptr) continue;
        objeto->Libera();
        objeto->frame = int32_t(frame);
        GEReferenciaOrden& referencia = objeto->GetReferencia();
        if (objeto->SetNumPartes(1) != 0 || referencia.SetPlano(uint32_t(n), nullptr) != 0) continue;

        // The origin: a flat floor's first vertex under a level plane; on a sloped floor the
        // lowest vertex (the first of equal ones) under the floor's own plane.
        const PoligonoMapa& suelo = *pieza.fuente;
        int32_t o = 0;
        if (suelo.IsPlano()) {
            referencia.SetAltura(0.0f);
        } else {
            for (int32_t k = 1; k < n; ++k)
                if (pieza.vertices[k][2] < pieza.vertices[o][2]) o = k;
        }
        const float origen[3] = {pieza.vertices[o][0], pieza.vertices[o][1], pieza.vertices[o][2]};
        if (!suelo.IsPlano())
            referencia.SetEcuacion(suelo.a, suelo.b, -1.0f,
                                   suelo.a * origen[0] + suelo.b * origen[1] + suelo.c - origen[2]);
        for (int32_t k = 0; k < 3; ++k) objeto->posicionReferencia[k] = objeto->posicionDibujo[k] = origen[k];

        Punto2D* entradas = referencia.GetVertices();
        float puntos[MAX_VERTICES_VISIBLE][3];
        for (int32_t k = 0; k < n; ++k) {
            for (int32_t c = 0; c < 3; ++c) puntos[k][c] = pieza.vertices[k][c] - origen[c];
            entradas[k].x = puntos[k][0];
            entradas[k].y = puntos[k][1];
        }
        auto* parte = new (std::nothrow) ParteConoVista;
        if (parte == nullptr) continue;
        if (parte->Crea(puntos, uint32_t(n), colores[BANDA_CONO_CERCA - pieza.banda], ParteConoVista::MODO) != 0 ||
            objeto->SetParte(parte, 0) != 0)
            delete parte;
    }
}

int32_t DibujoConoVista::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Vacia();
    bool conArea = creado != 0;
    Bicho* bicho = observado.Get();
    if (GrabaCargaValor(direccion, &conArea, flujo) != 0 || GrabaCargaBicho(direccion, &bicho, flujo) != 0) {
        if (direccion == CARGA) {
            area.reset();
            creado = 0;
        }
        return 1;
    }
    if (direccion == GRABA) return 0;
    creado = 0;
    if (!conArea) return 0;
    // Out of memory the world loads without an area object, as if it had been built without one.
    NuevaArea();
    if (bicho != nullptr) {
        observado.Enlaza(bicho);
        if (area) area->Inicia(bicho->GetVista());
    }
    return 0;
}
