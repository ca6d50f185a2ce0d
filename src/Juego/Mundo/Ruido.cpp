// A noise event's marker (a ripple ring of the noise's radius in its scenario's view, shown while
// the options ask for noise markers) and the save block of the noise manager.
#include <memory>
#include <new>

#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Sonido/ServiciosAudio.h"
#include "data/Configuracion.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t PANTALLA_FICHEROS = 10;
constexpr int32_t CAPA_MARCA = 1;

// The marker frame of an age, 0 to 10 for any age (a damaged save may hold a negative one).
int32_t FaseDeEdad(int32_t edad) { return (edad % EDAD_MAXIMA_RUIDO + EDAD_MAXIMA_RUIDO) % EDAD_MAXIMA_RUIDO; }

CapasVista* CapasDe(int32_t escenario)
{
    if (!g_Mundo || !g_Mundo->Gestores().GetEscenarios()) return nullptr;
    Escenario* e = g_Mundo->Gestores().GetEscenarios()->GetEscenario(escenario);
    return e && e->vista ? e->vista->GetCapas() : nullptr;
}

}  // namespace

bool IsMarcasRuidoVisibles()
{
    if (!g_Configuracion || !g_Configuracion->pintarSonidos) return false;
    return GetServiciosAudio().GetTipoPantalla() != PANTALLA_FICHEROS;
}

int32_t Ruido::GetEscenario() const { return g_Mundo ? g_Mundo->GetEscenarioDePoligono(poligono) : -1; }

// ---- The marker ---------------------------------------------------------------------------------

void Ruido::CreaMarca()
{
    marca = nullptr;
    parteMarca = nullptr;
    if (!conMarca || !IsMarcasRuidoVisibles()) return;
    escenarioMarca = GetEscenario();
    CapasVista* capas = CapasDe(escenarioMarca);
    if (!capas) return;
    GEObjetoGrafico* objeto = capas->CreaObjetoEnCapa(CAPA_MARCA);
    if (!objeto) return;
    auto parte = std::unique_ptr<GEParteEfecto>(new (std::nothrow) GEParteEfecto);
    if (!parte || parte->Crea(radio) != 0 || objeto->SetNumPartes(1) != 0 || objeto->SetParte(parte.get(), 0) != 0) {
        capas->BorraObjeto(objeto);
        return;
    }
    objeto->flags &= ~GEObjetoGrafico::OCULTO;
    objeto->GetReferencia().SetPunto(0.0f, 0.0f);
    edad = 0;
    marca = objeto;
    parteMarca = parte.release();
}

int32_t Ruido::ActualizaMarca()
{
    if (conMarca && IsMarcasRuidoVisibles()) {
        if (!marca) CreaMarca();
        if (marca) {
            const int32_t escenario = GetEscenario();
            if (escenario != escenarioMarca) {
                CapasVista* origen = CapasDe(escenarioMarca);
                CapasVista* destino = CapasDe(escenario);
                if (origen && destino && origen->TrasladaObjeto(*destino, marca) == 0) escenarioMarca = escenario;
            }
            const float p[3] = {posicion.x, posicion.y, posicion.z};
            for (int k = 0; k < 3; ++k) marca->posicionReferencia[k] = marca->posicionDibujo[k] = p[k];
            if (parteMarca) parteMarca->fase = FaseDeEdad(parteMarca->fase + 1);
            marca->flags &= ~GEObjetoGrafico::OCULTO;
        }
    } else if (marca) {
        marca->flags |= GEObjetoGrafico::OCULTO;
    }
    // Counted without overflow, whatever a save held.
    edad = int32_t(uint32_t(edad) + 1u);
    return edad;
}

void Ruido::QuitaMarca()
{
    if (marca) {
        if (parteMarca) {
            for (uint32_t i = 0; i < marca->GetNumPartes(); ++i)
                if (marca->GetParte(i) == parteMarca) marca->SacaParte(i);
            delete parteMarca;
        }
        if (CapasVista* capas = CapasDe(escenarioMarca)) capas->BorraObjeto(marca);
    } else {
        delete parteMarca;
    }
    marca = nullptr;
    parteMarca = nullptr;
}

// ---- Saving -----------------------------------------------------------------------------------

int32_t Ruido::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &id, f) || GrabaCargaValor(d, &codigo, f) || GrabaCargaValor(d, &tipo, f) ||
        GrabaCargaValor(d, &radioCuadrado, f) || GrabaCargaValor(d, &posicion.x, f) ||
        GrabaCargaValor(d, &posicion.y, f) || GrabaCargaValor(d, &posicion.z, f) || GrabaCargaValor(d, &duracion, f) ||
        GrabaCargaValor(d, &terminado, f) || GrabaCargaBicho(d, &bicho, f) || GrabaCargaPunteroEnte(d, &ente, f) ||
        GrabaCargaPoligono(d, &poligono, f) || GrabaCargaValor(d, &radio, f) || GrabaCargaValor(d, &conMarca, f) ||
        GrabaCargaValor(d, &edad, f) || GrabaCargaValor(d, &escenarioMarca, f))
        return 1;
    if (d == CARGA) CreaMarcaCargada();
    return 0;
}

int32_t Ruido::PostCarga(int32_t, FlujoGrabaCarga*)
{
    // The record's own load made the marker already when markers are shown: making another one
    // here would leave the first in the scene with nobody to remove it.
    if (!marca) CreaMarcaCargada();
    return 0;
}

void Ruido::CreaMarcaCargada()
{
    // A new marker starts its age at 0; a loaded noise keeps the age it was saved with.
    const int32_t leida = edad;
    CreaMarca();
    edad = leida;
    if (parteMarca) parteMarca->fase = FaseDeEdad(edad);
}

int32_t GestorRuidos::GrabaCargaLista(int32_t d, FlujoGrabaCarga* f, CLista<Ruido*>& lista, bool postCarga)
{
    int32_t cuenta = lista.GetCuenta();
    if (GrabaCargaValor(d, &cuenta, f)) return 1;
    if (d == GRABA) {
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
            if (CLista<Ruido*>::Valor(n)->GrabaCarga(d, f)) return 1;
        return 0;
    }
    if (cuenta < 0) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        Ruido* r = NuevoRuido();
        if (!r) return 1;
        if (r->GrabaCarga(d, f) || (postCarga && r->PostCarga(d, f)) || !lista.Anade(r)) {
            LiberaRuido(r);
            return 1;
        }
    }
    return 0;
}

int32_t GestorRuidos::GrabaCargaBloque(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) siguienteId = 0;
    if (GrabaCargaValor(d, &inicializado, f)) {
        // A save that fails leaves the running manager as it was.
        if (d == CARGA) inicializado = 0;
        return 1;
    }
    if (!inicializado) return 0;
    if (GrabaCargaLista(d, f, activos, false) || GrabaCargaLista(d, f, pendientes, false) ||
        GrabaCargaLista(d, f, terminados, true) || GrabaCargaValor(d, &siguienteId, f)) {
        if (d == CARGA) {
            Vacia();
            inicializado = 0;
        }
        return 1;
    }
    return 0;
}
