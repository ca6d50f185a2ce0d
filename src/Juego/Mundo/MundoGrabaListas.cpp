// The world's save blocks of names, bichos, dummies and entes, and the shared-vision, notice
// and destruction blocks that close the chunk. The names block comes first so that every bicho
// and ente exists (in the name tables) before any reference to it is read; the contents follow
// in the same order, index by index.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_set>

#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/LectoresRuidosLuces.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Mundo/MundoGrabaListas.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "sound/GestorSndFis.h"

using namespace mundo_graba;

namespace {

constexpr uint32_t TAM_NOMBRE = 32;
constexpr uint32_t TAM_NOMBRE_CLASE = 256;
constexpr uint32_t MINIMO_REFERENCIA = 4;

// A name cut to 31 characters, in the string form.
int32_t Nombre(int32_t direccion, char (&nombre)[TAM_NOMBRE], FlujoGrabaCarga* flujo)
{
    if (GrabaCargaCadena(direccion, nombre, TAM_NOMBRE, flujo) != 0) return 1;
    nombre[TAM_NOMBRE - 1] = '\0';
    return 0;
}

// References are found by name: two objects with one name would make every reference to either
// ambiguous, so a names block that repeats a (non-empty) name is refused.
class NombresVistos {
public:
    bool Nuevo(const char* nombre) { return nombre[0] == '\0' || vistos.insert(nombre).second; }

private:
    std::unordered_set<std::string> vistos;
};

// Whether an object read from its own block kept the name its names entry gave it.
bool MismoNombre(const char* propio, const char* entrada)
{
    return std::strncmp(propio ? propio : "", entrada, TAM_NOMBRE - 1) == 0;
}

void CopiaNombre(char (&destino)[TAM_NOMBRE], const char* origen)
{
    std::strncpy(destino, origen ? origen : "", TAM_NOMBRE - 1);
    destino[TAM_NOMBRE - 1] = '\0';
}

// A deferred list: its members in order; on load each found one is queued as an add and the
// queue is applied at the end.
int32_t ListaDiferidaBichos(int32_t direccion, ListaDiferida<Bicho*>& lista, FlujoGrabaCarga* flujo)
{
    if (direccion == GRABA) return GrabaCargaListaBichosMundo(GRABA, lista.GetElementos(), flujo);
    int32_t n = 0;
    if (Cuenta(CARGA, n, MINIMO_REFERENCIA, flujo) != 0) return 1;
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBicho(CARGA, &b, flujo) != 0) return 1;
        if (b && !lista.EncolaAnade(b)) return 1;
    }
    return lista.Aplica() ? 0 : 1;
}

}  // namespace

int32_t GrabaCargaListaBichosMundo(int32_t direccion, CLista<Bicho*>& lista, FlujoGrabaCarga* flujo)
{
    int32_t n = lista.GetCuenta();
    if (Cuenta(direccion, n, MINIMO_REFERENCIA, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = lista.GetPrimero(); nodo != lista.GetCabeza(); nodo = nodo->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(nodo);
            if (GrabaCargaBicho(GRABA, &b, flujo) != 0) return 1;
        }
        return 0;
    }
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBicho(CARGA, &b, flujo) != 0) return 1;
        if (b && !lista.Anade(b)) return 1;
    }
    return 0;
}

bool Mundo::GrabaCargaNombres(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = listas.GetBichos().GetElementos().GetCuenta();
    if (Cuenta(direccion, n, MINIMO_REFERENCIA, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetBichos().GetElementos().GetPrimero();
             nodo != listas.GetBichos().GetElementos().GetCabeza(); nodo = nodo->siguiente) {
            char nombre[TAM_NOMBRE];
            CopiaNombre(nombre, CLista<Bicho*>::Valor(nodo)->GetNombre());
            if (Nombre(GRABA, nombre, flujo) != 0) return false;
        }
    } else {
        // The names fill the table the chunk made for the count it read: no more, no fewer.
        if (!cargaPartida.GetTablaNombresBichos() || n != cargaPartida.GetTablaNombresBichos()->GetCapacidad())
            return false;
        NombresVistos vistos;
        for (int32_t i = 0; i < n; ++i) {
            char nombre[TAM_NOMBRE] = {};
            if (Nombre(CARGA, nombre, flujo) != 0 || !vistos.Nuevo(nombre) ||
                !cargaPartida.GetTablaNombresBichos()->Anade(nombre))
                return false;
        }
    }
    int32_t m = listas.GetEntes().GetCuenta();
    if (Cuenta(direccion, m, 2 * MINIMO_REFERENCIA, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetEntes().GetPrimero(); nodo != listas.GetEntes().GetCabeza();
             nodo = nodo->siguiente) {
            Ente* e = CLista<Ente*>::Valor(nodo);
            char nombre[TAM_NOMBRE], clase[TAM_NOMBRE];
            CopiaNombre(nombre, e->GetNombre());
            CopiaNombre(clase, RegistroEnte::GetNombreDeObjeto(e));
            if (Nombre(GRABA, nombre, flujo) != 0 || Nombre(GRABA, clase, flujo) != 0) return false;
        }
        return true;
    }
    if (!cargaPartida.GetTablaNombresEntes() || m != cargaPartida.GetTablaNombresEntes()->GetCapacidad()) return false;
    NombresVistos vistos;
    for (int32_t i = 0; i < m; ++i) {
        char nombre[TAM_NOMBRE] = {}, clase[TAM_NOMBRE] = {};
        // An unknown (or empty) class makes no ente to read into: the load is refused.
        if (Nombre(CARGA, nombre, flujo) != 0 || Nombre(CARGA, clase, flujo) != 0 || !vistos.Nuevo(nombre) ||
            !cargaPartida.GetTablaNombresEntes()->Anade(nombre, clase))
            return false;
    }
    return true;
}

bool Mundo::GrabaCargaListaBichos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool presente = gestores.GetGestorSndFis().get() != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return false;
    if (presente) {
        if (direccion == CARGA) PonPropio(gestores.GetGestorSndFis(), new (std::nothrow) GestorSndFis);
        if (!gestores.GetGestorSndFis() || gestores.GetGestorSndFis()->GrabaCargaBloque(direccion, flujo) != 0)
            return false;
    }
    if (Marca(direccion, "LIST", flujo) != 0) return false;

    int32_t n = objetosEscena.GetDescripcionesFachada().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetDescripcionesFachada().GetPrimero();
             nodo != objetosEscena.GetDescripcionesFachada().GetCabeza(); nodo = nodo->siguiente)
            if (CLista<DescripcionFachada*>::Valor(nodo)->Serializa(GRABA, flujo) != 0) return false;
    } else {
        for (int32_t i = 0; i < n; ++i) {
            auto d = std::make_unique<DescripcionFachada>();
            if (d->Serializa(CARGA, flujo) != 0 || !objetosEscena.GetDescripcionesFachada().AnadePropio(d.get()))
                return false;
            d.release();
        }
    }

    n = objetosEscena.GetAreas().GetCuenta();
    if (Cuenta(direccion, n, 4, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetAreas().GetPrimero(); nodo != objetosEscena.GetAreas().GetCabeza();
             nodo = nodo->siguiente) {
            Area* a = CLista<Area*>::Valor(nodo);
            char clase[TAM_NOMBRE_CLASE] = {};
            if (const char* c = RegistroTiposPared::GetNombreDeObjeto(a)) std::strncpy(clase, c, sizeof clase - 1);
            if (GrabaCargaCadena(GRABA, clase, sizeof clase, flujo) != 0 || a->GrabaCarga(GRABA, flujo) != 0)
                return false;
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            char clase[TAM_NOMBRE_CLASE] = {};
            if (GrabaCargaCadena(CARGA, clase, sizeof clase, flujo) != 0 || !clase[0]) return false;
            std::unique_ptr<Area> a(RegistroTiposPared::CreaPorNombre(clase));
            if (!a || a->GrabaCarga(CARGA, flujo) != 0 || !objetosEscena.GetAreas().AnadePropio(a.get())) return false;
            a.release();
        }
    }

    if (!GrabaCargaDummies(direccion, flujo)) return false;

    presente = gestores.GetGestorRuidos().get() != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return false;
    if (presente) {
        if (direccion == CARGA) PonPropio(gestores.GetGestorRuidos(), new (std::nothrow) GestorRuidos);
        if (!gestores.GetGestorRuidos() || gestores.GetGestorRuidos()->GrabaCargaBloque(direccion, flujo) != 0)
            return false;
        // The noise kinds' radii are the global parameters', which the mission's noise section
        // applies when it is read: a game loaded in a fresh program applies them here, or its new
        // noises would take the table's own radii.
        if (direccion == CARGA) AplicaRadiosRuidos();
    }

    n = listas.GetBichos().GetElementos().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetBichos().GetElementos().GetPrimero();
             nodo != listas.GetBichos().GetElementos().GetCabeza(); nodo = nodo->siguiente)
            if (CLista<Bicho*>::Valor(nodo)->Graba(GRABA, flujo) != 0) return false;
    } else {
        if (!cargaPartida.GetTablaNombresBichos() || n != cargaPartida.GetTablaNombresBichos()->GetCuenta())
            return false;
        int32_t error = 0;
        for (int32_t i = 0; i < n && !error; ++i) {
            const auto* entrada = cargaPartida.GetTablaNombresBichos()->GetEntrada(i);
            Bicho* b = entrada->objeto;
            // A bicho whose own block renames it would no longer be the one its references found.
            error = !b || b->Graba(CARGA, flujo) != 0 || !MismoNombre(b->GetNombre(), entrada->nombre) ||
                    !listas.GetBichos().EncolaAnade(b);
        }
        if (!listas.GetBichos().Aplica() || error) return false;
    }

    for (ListaDiferida<Bicho*>* lista :
         {&listas.GetListaChoc(), &listas.GetListaOclu(), &listas.GetListaVisi(), &listas.GetListaSele(),
          &listas.GetListaSelp(), &listas.GetListaEsqu(), &listas.GetListaEjec(), &listas.GetListaFlas(),
          &listas.GetListaParpadeo(), &listas.GetListaFlae(), &listas.GetListaAliados(), &listas.GetListaEnemigos(),
          &listas.GetListaAnimados()})
        if (ListaDiferidaBichos(direccion, *lista, flujo) != 0) return false;
    if (GrabaCargaListaBichosMundo(direccion, listas.GetBichosBorrados(), flujo) != 0) return false;
    if (direccion == CARGA) RestauraMarcasMundo();
    return Marca(direccion, "LIST", flujo) == 0;
}

// A bicho's world marks are not part of its save: they follow from the lists just read. Every bicho
// of the master set is in the world, or the world would refuse every later change of its role lists
// (it would keep the lists it was saved with for good), and every bicho waiting for deletion is
// marked so, so that the end of the tick deletes it and the movement passes leave it alone.
void Mundo::RestauraMarcasMundo()
{
    if (!entidades) return;
    for (NodoAnillo* n = listas.GetBichos().GetElementos().GetPrimero();
         n != listas.GetBichos().GetElementos().GetCabeza(); n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n))
            entidades->SetMarcasMundo(b, entidades->GetMarcasMundo(b) | MARCA_EN_MUNDO);
    for (NodoAnillo* n = listas.GetBichosBorrados().GetPrimero(); n != listas.GetBichosBorrados().GetCabeza();
         n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n))
            entidades->SetMarcasMundo(b, entidades->GetMarcasMundo(b) | MARCA_BORRADO);
}

bool Mundo::GrabaCargaDummies(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = listas.GetDummies().GetElementos().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetDummies().GetElementos().GetPrimero();
             nodo != listas.GetDummies().GetElementos().GetCabeza(); nodo = nodo->siguiente)
            if (CLista<Dummy*>::Valor(nodo)->GrabaCarga(GRABA, flujo) != 0) return false;
        return true;
    }
    int32_t error = 0;
    for (int32_t i = 0; i < n && !error; ++i) {
        auto* d = new (std::nothrow) Dummy;
        if (!d || d->GrabaCarga(CARGA, flujo) != 0 || !listas.GetDummies().EncolaAnade(d)) {
            delete d;
            error = 1;
            break;
        }
        // Every dummy in the list is registered, whatever a damaged save says, so that releasing the
        // world destroys it. Shown dummies are drawn again: the drawing set is not stored.
        if (entidades) {
            entidades->SetFlags(d, entidades->GetFlags(d) | DUMMY_REGISTRADO);
            if ((entidades->GetFlags(d) & DUMMY_MOSTRADO) != 0) listas.GetConjuntoDibujo().EncolaAnade(d);
        }
    }
    const bool aplicados = listas.GetDummies().Aplica();
    return listas.GetConjuntoDibujo().Aplica() && aplicados && !error;
}

bool Mundo::GrabaCargaListaEntes(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (Marca(direccion, "LIST", flujo) != 0) return false;
    int32_t n = listas.GetEntes().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetEntes().GetPrimero(); nodo != listas.GetEntes().GetCabeza();
             nodo = nodo->siguiente)
            if (CLista<Ente*>::Valor(nodo)->Graba(GRABA, flujo) != 0) return false;
    } else {
        if (!cargaPartida.GetTablaNombresEntes() || n != cargaPartida.GetTablaNombresEntes()->GetCuenta()) return false;
        for (int32_t i = 0; i < n; ++i) {
            const auto* entrada = cargaPartida.GetTablaNombresEntes()->GetEntrada(i);
            Ente* e = entrada->objeto;
            if (!e || e->Graba(CARGA, flujo) != 0 || !MismoNombre(e->GetNombre(), entrada->nombre) || !AnadeEnte(e))
                return false;
        }
    }
    n = listas.GetEntesBorrados().GetCuenta();
    if (Cuenta(direccion, n, MINIMO_REFERENCIA, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = listas.GetEntesBorrados().GetPrimero(); nodo != listas.GetEntesBorrados().GetCabeza();
             nodo = nodo->siguiente) {
            Ente* e = CLista<Ente*>::Valor(nodo);
            if (GrabaCargaEnte(GRABA, &e, flujo) != 0) return false;
        }
    } else {
        for (int32_t i = 0; i < n; ++i) {
            Ente* e = nullptr;
            if (GrabaCargaEnte(CARGA, &e, flujo) != 0 || (e && !listas.GetEntesBorrados().Anade(e))) return false;
        }
    }
    return Marca(direccion, "LIST", flujo) == 0;
}

bool Mundo::GrabaCargaChusmaYVistas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The crowd types, then the shared vision (whose members are found through the characters
    // already loaded).
    return TiposChusma::GrabaCarga(direccion, flujo) == 0 && VistaCompartida::GrabaCarga(direccion, flujo) == 0;
}

bool Mundo::GrabaCargaAvisosYDestrozos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool presente = gestores.GetAvisosZona().get() != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return false;
    if (presente) {
        if (direccion == CARGA) PonPropio(gestores.GetAvisosZona(), new (std::nothrow) ColaGranadas);
        if (!gestores.GetAvisosZona() || gestores.GetAvisosZona()->Serializa(direccion, flujo) != 0) return false;
    }
    // The destruction tables keep the steps not yet applied; a save without one (its presence
    // word 0) loads without it.
    if (MiembroOpcional(
            direccion, gestores.GetDestrozosLogicos(), flujo, [] { return new (std::nothrow) GestorDestrozosLogicos; },
            [&](GestorDestrozosLogicos& g) { return g.Serializa(direccion, flujo); }) != 0)
        return false;
    return MiembroOpcional(
               direccion, gestores.GetDestrozosGraficos(), flujo,
               [] { return new (std::nothrow) GestorDestrozosGraficos; },
               [&](GestorDestrozosGraficos& g) { return g.Serializa(direccion, flujo); }) == 0;
}

void Mundo::PreparaTrasCargaPartida()
{
    for (NodoAnillo* n = listas.GetBichos().GetElementos().GetPrimero();
         n != listas.GetBichos().GetElementos().GetCabeza(); n = n->siguiente)
        CLista<Bicho*>::Valor(n)->Congela();
    for (NodoAnillo* n = listas.GetEntes().GetPrimero(); n != listas.GetEntes().GetCabeza(); n = n->siguiente)
        CLista<Ente*>::Valor(n)->PreparaEnMundo();
    // The cables find their bichos, posts and neighbours by the names they read, and make their
    // sparks. The cables' reader points the name look-ups at this world first: the world they
    // answered for when the mission was read has been freed by the load.
    PreparaPaso(PASO_CABLES);
    for (NodoAnillo* n = objetosEscena.GetCables().GetPrimero(); n != objetosEscena.GetCables().GetCabeza();
         n = n->siguiente)
        CLista<Cable*>::Valor(n)->EnlazaYCreaGraficos();
    // The facades find their neighbours again; their connection geometry, turns, rectangles and
    // groups are the saved ones (the mission's completion step is not run again).
    for (NodoAnillo* n = objetosEscena.GetDescripcionesFachada().GetPrimero();
         n != objetosEscena.GetDescripcionesFachada().GetCabeza(); n = n->siguiente)
        CLista<DescripcionFachada*>::Valor(n)->EnlazaConexiones(
            [this](int32_t id) { return BuscaDescripcionFachada(id); });
    PreparaPaso(PASO_TRAMOS_PARED);
    ServiciosMotorBicho& servicios = GetServiciosMotorBicho();
    for (NodoAnillo* n = listas.GetBichos().GetElementos().GetPrimero();
         n != listas.GetBichos().GetElementos().GetCabeza(); n = n->siguiente)
        if (Bicho* b = CLista<Bicho*>::Valor(n); b->GetMotor()) servicios.TrasCargaMotor(b->GetMotor());
    // The static solids the loaded behaviours listed again (an armed mine or bomb), each into its
    // scene's contact grid once.
    for (NodoAnillo* n = listas.GetSolidosEstaticos().GetPrimero(); n != listas.GetSolidosEstaticos().GetCabeza();
         n = n->siguiente)
        AnadeSolidoRejilla(CLista<Bicho*>::Valor(n));
    // The walkers' contact grids as the last tick's contact pass left them.
    if (ControlAtropello* control = gestores.GetControlAtropello().get()) {
        EntornoContactosMundo entorno(*this);
        control->RellenaRejillasPeatones(entorno);
    }
}
