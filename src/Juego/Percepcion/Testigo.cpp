#include "Juego/Percepcion/Testigo.h"

#include <algorithm>
#include <memory>
#include <new>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Percepcion/EscenasDeMundo.h"
#include "data/GrabaCarga.h"

namespace {

// A saved witness entry: the character's name (at least its length word), the active byte and
// the age.
constexpr uint32_t TAM_MINIMO_ENTRADA = 4 + 1 + 4;
constexpr uint32_t TAM_MINIMO_CANDIDATO = 4;

bool IsVistaActiva(Bicho* b) { return b != nullptr && b->GetVistaActiva() != nullptr; }

}  // namespace

// ---- Testigo -------------------------------------------------------------------------------------

Testigo::~Testigo()
{
    Libera();
    VaciaTestigos();
}

Bicho* Testigo::GetTestigoActual() const { return testigoActual.Get(); }

GEEscenario3D* Testigo::GetVista(int32_t escenario) const
{
    const ListaEscenarios* lista = GetEscenariosDe(mundo);
    Escenario* e = lista != nullptr ? lista->GetEscenario(escenario) : nullptr;
    return e != nullptr && e->vista ? e->vista->GetGrafico() : nullptr;
}

void Testigo::VaciaTestigos()
{
    for (NodoAnillo* n = testigos.GetPrimero(); n != testigos.GetCabeza(); n = n->siguiente)
        delete CLista<EntradaTestigo*>::Valor(n);
    testigos.Vacia();
    numActivos = 0;
}

void Testigo::QuitaObjeto()
{
    if (objetoGrafico != nullptr)
        if (GEEscenario3D* vista = GetVista(indiceEscenario)) vista->BorraObjetoGrafico(objetoGrafico);
    objetoGrafico = nullptr;
    delete libreria;
    libreria = nullptr;
    conImagen = false;
}

void Testigo::Crea()
{
    QuitaObjeto();
    libreria = new (std::nothrow) GELibreriaGrafica;
    if (libreria != nullptr && libreria->Carga(FICHERO_TESTIGO) != 0) {
        delete libreria;
        libreria = nullptr;
    }
    if (GEEscenario3D* vista = GetVista(indiceEscenario)) {
        objetoGrafico = vista->CreaObjetoEnCapa(0);
        if (objetoGrafico != nullptr && objetoGrafico->SetNumPartes(1) == 0) {
            objetoGrafico->GetReferencia().SetPunto(20.0f, 2.0f);
            GEImagen* imagen = libreria != nullptr ? libreria->BuscaImagen(IMAGEN_TESTIGO) : nullptr;
            // Without the image the object stays empty: the marker is invisible, the rotation runs.
            if (imagen != nullptr) {
                auto parte = std::make_unique<GEParteSprite>();
                parte->Crea();
                parte->imagen = imagen;
                if (objetoGrafico->SetParte(parte.get(), 0) == 0) {
                    parte.release();
                    conImagen = true;
                }
            }
        }
        if (objetoGrafico != nullptr) {
            objetoGrafico->flags |= GEObjetoGrafico::OCULTO;
            for (int32_t i = 0; i < 3; ++i) objetoGrafico->posicionDibujo[i] = objetoGrafico->posicionReferencia[i] = 0;
        }
    }
    visible = 0;
    creado = 1;
}

void Testigo::Reconstruye(int32_t direccion)
{
    if (direccion != CARGA) return;
    const uint8_t estabaVisible = visible;
    Crea();
    visible = estabaVisible;
    if (objetoGrafico == nullptr) return;
    if (visible)
        for (int32_t i = 0; i < 3; ++i)
            objetoGrafico->posicionDibujo[i] = objetoGrafico->posicionReferencia[i] = posicion[i];
    if (visible)
        objetoGrafico->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
    else
        objetoGrafico->flags |= GEObjetoGrafico::OCULTO;
}

void Testigo::Libera()
{
    if (creado) {
        QuitaObjeto();
        testigoActual.Desenlaza();
        ticksRotacion = 0;
        creado = 0;
    }
    VaciaTestigos();
}

void Testigo::Coloca(const float nuevaPosicion[3], PoligonoMapa* nuevoPoligono)
{
    if (nuevoPoligono == nullptr) return;
    for (int32_t i = 0; i < 3; ++i) posicion[i] = nuevaPosicion[i];
    poligono = nuevoPoligono;
    const int32_t escenario = GetEscenarioDePoligonoDe(mundo, poligono);
    if (escenario >= 0 && escenario != indiceEscenario) {
        GEEscenario3D* antes = GetVista(indiceEscenario);
        GEEscenario3D* despues = GetVista(escenario);
        if (objetoGrafico == nullptr || (antes && despues && antes->TrasladaObjeto(*despues, objetoGrafico) == 0))
            indiceEscenario = escenario;
    }
    if (objetoGrafico != nullptr)
        for (int32_t i = 0; i < 3; ++i)
            objetoGrafico->posicionDibujo[i] = objetoGrafico->posicionReferencia[i] = posicion[i];
}

void Testigo::Muestra()
{
    visible = 1;
    if (objetoGrafico != nullptr) objetoGrafico->flags &= ~uint32_t(GEObjetoGrafico::OCULTO);
    testigoActual.Desenlaza();
    ticksRotacion = 0;
    VaciaTestigos();
}

void Testigo::Oculta()
{
    visible = 0;
    if (objetoGrafico != nullptr) objetoGrafico->flags |= GEObjetoGrafico::OCULTO;
    testigoActual.Desenlaza();
    ticksRotacion = 0;
    VaciaTestigos();
}

const EntradaTestigo* Testigo::BuscaEntrada(const Bicho* bicho)
{
    for (NodoAnillo* n = testigos.GetPrimero(); n != testigos.GetCabeza(); n = n->siguiente)
        if (EntradaTestigo* e = CLista<EntradaTestigo*>::Valor(n); e->bicho.Get() == bicho) return e;
    return nullptr;
}

void Testigo::AnadeTestigo(Bicho* bicho)
{
    if (!IsVistaActiva(bicho)) return;
    if (auto* e = const_cast<EntradaTestigo*>(BuscaEntrada(bicho))) {
        if (!e->activo) ++numActivos;
        e->activo = 1;
        e->edad = 0;
        return;
    }
    auto* e = new (std::nothrow) EntradaTestigo;
    if (e == nullptr) return;
    e->bicho.Enlaza(bicho);
    e->activo = 1;
    if (!testigos.Anade(e)) {
        delete e;
        return;
    }
    ++numActivos;
}

void Testigo::Actualiza()
{
    if (!visible) return;
    ++ticksRotacion;
    int32_t periodo = PERIODO_TESTIGOS;
    if (numActivos > 0) periodo = std::max(PERIODO_TESTIGOS / numActivos, PERIODO_MINIMO_TESTIGO);
    if (ticksRotacion < periodo && testigoActual) return;
    ticksRotacion = 0;
    if (testigos.IsVacia()) return;

    EntradaTestigo* elegida = nullptr;
    for (NodoAnillo* n = testigos.GetPrimero(); n != testigos.GetCabeza();) {
        NodoAnillo* siguiente = n->siguiente;
        EntradaTestigo* e = CLista<EntradaTestigo*>::Valor(n);
        const bool vistaActiva = IsVistaActiva(e->bicho.Get());
        if (elegida == nullptr && vistaActiva && e->activo) {
            elegida = e;
            testigos.QuitaNodo(n);
        } else {
            if (!e->activo) ++e->edad;
            if (!vistaActiva || e->edad > EDAD_MAXIMA_TESTIGO) {
                if (e->activo && numActivos > 0) --numActivos;
                testigos.QuitaNodo(n);
                delete e;
            }
        }
        n = siguiente;
    }
    if (elegida == nullptr) return;
    testigoActual.Enlaza(elegida->bicho.Get());
    elegida->activo = 0;
    elegida->edad = 0;
    if (!testigos.Anade(elegida)) delete elegida;
    if (numActivos > 0) --numActivos;
}

int32_t Testigo::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Libera();
    bool conGraficos = creado != 0;
    if (GrabaCargaValor(direccion, &conGraficos, flujo) != 0) return 1;
    if (!conGraficos) return 0;
    bool esVisible = visible != 0;
    int32_t n = testigos.GetCuenta();
    int32_t error =
        GrabaCargaValor(direccion, &posicion[0], flujo) || GrabaCargaValor(direccion, &posicion[1], flujo) ||
        GrabaCargaValor(direccion, &posicion[2], flujo) || GrabaCargaValor(direccion, &esVisible, flujo) ||
        GrabaCargaPoligono(direccion, &poligono, flujo) || mundo_graba::Cuenta(direccion, n, TAM_MINIMO_ENTRADA, flujo);
    if (error) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = testigos.GetPrimero(); nodo != testigos.GetCabeza(); nodo = nodo->siguiente) {
            EntradaTestigo* e = CLista<EntradaTestigo*>::Valor(nodo);
            Bicho* b = e->bicho.Get();
            if (GrabaCargaBicho(GRABA, &b, flujo) || GrabaCargaValor(GRABA, &e->activo, flujo) ||
                GrabaCargaValor(GRABA, &e->edad, flujo))
                return 1;
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            auto e = std::make_unique<EntradaTestigo>();
            Bicho* b = nullptr;
            if (GrabaCargaBicho(CARGA, &b, flujo) || GrabaCargaValor(CARGA, &e->activo, flujo) ||
                GrabaCargaValor(CARGA, &e->edad, flujo)) {
                VaciaTestigos();
                return 1;
            }
            // A witness whose character is gone is not kept.
            if (b == nullptr) continue;
            e->bicho.Enlaza(b);
            if (testigos.Anade(e.get())) e.release();
        }
    }
    Bicho* actual = testigoActual.Get();
    error = GrabaCargaValor(direccion, &ticksRotacion, flujo) || GrabaCargaValor(direccion, &numActivos, flujo) ||
            GrabaCargaBicho(direccion, &actual, flujo) || GrabaCargaValor(direccion, &indiceEscenario, flujo);
    if (direccion == GRABA) return error;
    if (error) {
        VaciaTestigos();
        return 1;
    }
    // The counters of a save this game did not write are brought back within their bounds.
    int32_t activos = 0;
    for (NodoAnillo* nodo = testigos.GetPrimero(); nodo != testigos.GetCabeza(); nodo = nodo->siguiente)
        activos += CLista<EntradaTestigo*>::Valor(nodo)->activo ? 1 : 0;
    numActivos = activos;
    if (ticksRotacion < 0) ticksRotacion = 0;
    if (actual) testigoActual.Enlaza(actual);
    visible = esVisible ? 1 : 0;
    Reconstruye(CARGA);
    return 0;
}

// ---- ObjetivoCono --------------------------------------------------------------------------------

void ObjetivoCono::Inicializa()
{
    suspendido = 0;
    fijado = 0;
    bicho.Desenlaza();
    prioridad = 0;
    automatico = 1;
    inicializado = 1;
}

void ObjetivoCono::Fija(Bicho* nuevo, int32_t nuevaPrioridad)
{
    suspendido = 0;
    fijado = 1;
    bicho.Enlaza(nuevo);
    prioridad = nuevaPrioridad;
}

void ObjetivoCono::FijaSiMayor(Bicho* nuevo, int32_t nuevaPrioridad)
{
    if (fijado && prioridad >= nuevaPrioridad) return;
    Fija(nuevo, nuevaPrioridad);
}

void ObjetivoCono::AnadeCandidato(Bicho* candidato)
{
    if (!suspendido) {
        candidatos.Anade(candidato);
        return;
    }
    suspendido = 0;
    // First in the list: appended, then moved to the front by rotating the others behind it.
    if (!candidatos.Anade(candidato)) return;
    for (int32_t i = candidatos.GetCuenta() - 1; i > 0; --i) {
        NodoAnillo* primero = candidatos.GetPrimero();
        Bicho* b = CLista<Bicho*>::Valor(primero);
        candidatos.QuitaNodo(primero);
        candidatos.Anade(b);
    }
}

void ObjetivoCono::QuitaCandidato(Bicho* candidato) { candidatos.QuitaNodo(candidatos.BuscaValor(candidato)); }

Bicho* ObjetivoCono::GetBicho()
{
    if (suspendido) return nullptr;
    if (fijado) return bicho.Get();
    if (automatico && !candidatos.IsVacia()) return CLista<Bicho*>::Valor(candidatos.GetPrimero());
    return nullptr;
}

int32_t ObjetivoCono::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = candidatos.GetCuenta();
    if (mundo_graba::Cuenta(direccion, n, TAM_MINIMO_CANDIDATO, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = candidatos.GetPrimero(); nodo != candidatos.GetCabeza(); nodo = nodo->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(nodo);
            if (GrabaCargaBicho(GRABA, &b, flujo) != 0) return 1;
        }
    } else {
        candidatos.Vacia();
        for (int32_t i = 0; i < n; ++i) {
            Bicho* b = nullptr;
            if (GrabaCargaBicho(CARGA, &b, flujo) != 0) return 1;
            if (b) candidatos.Anade(b);
        }
    }
    Bicho* marcado = bicho.Get();
    if (GrabaCargaValor(direccion, &inicializado, flujo) || GrabaCargaValor(direccion, &fijado, flujo) ||
        GrabaCargaValor(direccion, &automatico, flujo) || GrabaCargaValor(direccion, &suspendido, flujo) ||
        GrabaCargaValor(direccion, &prioridad, flujo) || GrabaCargaBicho(direccion, &marcado, flujo))
        return 1;
    if (direccion == CARGA) bicho.Enlaza(marcado);
    return 0;
}
