// The world's chunk of a saved game and its main block. Every routine takes the direction (1
// saves, 0 loads) and walks the same fields in the same order both ways. References are names,
// keys and indices resolved through the world's save hook; on load the names come first, so
// that every bicho and ente exists before anything refers to it. Members that the mission's
// world section rebuilds are not stored: on load they are read again from the section at hand
// (`nodoEnCurso`).
//
// Saving never changes the running game: a save that fails only answers 1. A load that fails
// releases whatever it made, the world staying empty.
#include <cstring>
#include <memory>
#include <new>

#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/MapaInvasionMundo.h"
#include "Juego/Mundo/MarcaPosicion.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Mundo/MundoGrabaListas.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "Juego/Mundo/PasosScriptMundo.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Script/MapasEscenario.h"
#include "Juego/Script/ListaRastros.h"
#include "Juego/Script/ZonasAlarma.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/GrabaCargaFichero.h"
#include "data/NodoDatos.h"

using namespace mundo_graba;

namespace {

// The contact pass's block, always there: a world without one stores its unset flag; a load
// makes the pass anew.
int32_t GrabaCargaControlAtropello(Propio<ControlAtropello>& control, int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        auto* nuevo = new (std::nothrow) ControlAtropello;
        if (!nuevo) return 1;
        PonPropio(control, nuevo);
    }
    if (!control) return mundo_graba::FlagAusente(direccion, flujo);
    return control->GrabaCarga(direccion, flujo);
}

// The buffer a sector file name is read into.
constexpr uint32_t TAM_FICHERO_SECTOR = 260;
constexpr const char* CARPETA_ANIMS_3D = "DATA\\ANIMS\\ABI\\";
// The fewest bytes a stored element takes, to bound the counts read.
constexpr uint32_t MINIMO_NOMBRE = 4;
constexpr uint32_t MINIMO_MARCA = 4 * 2 + 12 + 8 + 8;
constexpr uint32_t MINIMO_POSICION = 20;

}  // namespace

bool Mundo::LlamaConNodo(const NodoDatos* nodo, int32_t valor, FlujoGrabaCarga* flujo)
{
    cargaPartida.SetNodoEnCurso(const_cast<NodoDatos*>(nodo));
    cargaPartida.SetValorEnCurso(valor);
    const int32_t resultado = !GrabaCargaBloque(CARGA, flujo);
    cargaPartida.SetNodoEnCurso(nullptr);
    cargaPartida.SetValorEnCurso(0);
    return resultado == 0;
}

bool Mundo::GrabaCargaBloque(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!flujo) return false;
    GanchoGrabaMundo gancho(*this);
    GanchoGrabaMundo::Instalado instalado(gancho);
    if (direccion == CARGA) {
        // A load needs the world section for what it rebuilds.
        if (!cargaPartida.GetNodoEnCurso()) return false;
        // The section is the caller's, not part of what the world clears.
        NodoDatos* seccion = cargaPartida.GetNodoEnCurso();
        const int32_t valor = cargaPartida.GetValorEnCurso();
        PonValoresIniciales();
        cargaPartida.SetNodoEnCurso(seccion);
        cargaPartida.SetValorEnCurso(valor);
    }
    uint8_t presente = cargado;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return false;
    if (!presente) return direccion == GRABA;

    int32_t error = Marca(direccion, "MUND", flujo);
    int32_t numBichos = 0, numEntes = 0;
    if (!error) {
        AplicaOperacionesListas();
        numBichos = listas.GetBichos().GetElementos().GetCuenta();
        numEntes = listas.GetEntes().GetCuenta();
        error =
            Cuenta(direccion, numBichos, MINIMO_NOMBRE, flujo) || Cuenta(direccion, numEntes, 2 * MINIMO_NOMBRE, flujo);
    }
    if (!error && direccion == CARGA) {
        cargaPartida.GetTablaNombresBichos() = std::make_unique<TablaNombresBichos>();
        cargaPartida.GetTablaNombresEntes() = std::make_unique<TablaNombresEntes>();
        error = cargaPartida.GetTablaNombresBichos()->Inicializa(numBichos) ||
                cargaPartida.GetTablaNombresEntes()->Inicializa(numEntes);
    }
    if (!error) error = !GrabaCargaNombres(direccion, flujo);
    if (!error) {
        int32_t modoLuz = alumbrado.GetModoLuz();
        int32_t siguienteIdZonaOcupacion = objetosEscena.GetSiguienteIdZonaOcupacion();
        error = GrabaCargaValor(direccion, &modoLuz, flujo) ||
                GrabaCargaBytes(flujo, direccion, alumbrado.GetColorize(), 3) ||
                GrabaCargaValor(direccion, &siguienteIdZonaOcupacion, flujo) ||
                GrabaCargaValor(direccion, &colorVistaEnemigoCerca, flujo) ||
                GrabaCargaValor(direccion, &colorVistaEnemigoLejos, flujo) ||
                GrabaCargaValor(direccion, &colorVistaEnemigoFoco, flujo) ||
                GrabaCargaValor(direccion, &colorVistaAliadoCerca, flujo) ||
                GrabaCargaValor(direccion, &colorVistaAliadoLejos, flujo) ||
                GrabaCargaValor(direccion, &colorVistaAliadoFoco, flujo) ||
                GrabaCargaValor(direccion, &anguloBichosCercanos, flujo) ||
                GrabaCargaBytes(flujo, direccion, nombreMision, TAM_NOMBRE_MISION) ||
                GrabaCargaBytes(flujo, direccion, tiposBichoMarcados, NUM_TIPOS_BICHO_MARCADOS) ||
                // The bichos keep their visit stamps: the world's goes on from where it stood,
                // or a pass would take a bicho still carrying a reached stamp as visited.
                GrabaCargaValor(direccion, &marcaVisita, flujo);
        nombreMision[TAM_NOMBRE_MISION - 1] = '\0';
        alumbrado.SetModoLuz(modoLuz);
        objetosEscena.SetSiguienteIdZonaOcupacion(siguienteIdZonaOcupacion);
    }
    if (!error) error = !GrabaCarga(direccion, flujo);
    if (!error) error = !GrabaCargaListaBichos(direccion, flujo);
    if (!error) error = !GrabaCargaImpactos(direccion, flujo);
    if (!error) error = !GrabaCargaBichosPorEscenario(direccion, flujo);
    if (!error) {
        int32_t n = numPuntosSalida;
        error = Cuenta(direccion, n, MINIMO_POSICION, flujo);
        if (!error && direccion == CARGA) {
            error = !ReservaPuntosSalida(n);
        }
        for (int32_t i = 0; !error && i < n; ++i) {
            PosMundo& p = puntosSalida[size_t(i)];
            Vector3D v{p.x, p.y, p.z};
            error = GrabaCargaPosMundo(direccion, &v, &p.poligono, flujo);
            p.x = v.x, p.y = v.y, p.z = v.z;
        }
    }
    if (!error) error = !GrabaCargaListaEntes(direccion, flujo);
    if (!error) error = !GrabaCargaGestores(direccion, flujo);
    if (!error) error = Marca(direccion, "MUND", flujo);
    if (!error) error = !GrabaCargaChusmaYVistas(direccion, flujo);
    if (!error) error = !GrabaCargaAvisosYDestrozos(direccion, flujo);
    if (!error) error = GrabaCargaValor(direccion, &enCombate, flujo);

    if (direccion == GRABA) {
        cargaPartida.GetTablaNombresBichos().reset();
        cargaPartida.GetTablaNombresEntes().reset();
        return !error;
    }
    if (!error) {
        // Loaded before its bichos re-link: a ladder links its edges again through the world.
        cargado = 1;
        PreparaTrasCargaPartida();
        cargaPartida.GetTablaNombresBichos().reset();
        cargaPartida.GetTablaNombresEntes().reset();
        return true;
    }
    LiberaCargaFallida();
    return false;
}

void Mundo::LiberaCargaFallida()
{
    // Bichos and entes made for their names but never taken into a list are owned by nobody.
    listas.GetBichos().Aplica();
    if (cargaPartida.GetTablaNombresBichos()) {
        for (int32_t i = 0; i < cargaPartida.GetTablaNombresBichos()->GetCuenta(); ++i) {
            const auto* e = cargaPartida.GetTablaNombresBichos()->GetEntrada(i);
            if (e && e->objeto && !listas.GetBichos().GetElementos().Contiene(e->objeto)) {
                if (entidades)
                    entidades->DestruyeBicho(e->objeto);
                else
                    delete e->objeto;
            }
        }
    }
    if (cargaPartida.GetTablaNombresEntes()) {
        for (int32_t i = 0; i < cargaPartida.GetTablaNombresEntes()->GetCuenta(); ++i) {
            const auto* e = cargaPartida.GetTablaNombresEntes()->GetEntrada(i);
            if (e && e->objeto && !listas.GetEntes().Contiene(e->objeto)) {
                if (entidades)
                    entidades->DestruyeEnte(e->objeto);
                else
                    delete e->objeto;
            }
        }
    }
    cargaPartida.GetTablaNombresBichos().reset();
    cargaPartida.GetTablaNombresEntes().reset();
    LiberaContenido();
    cargado = 0;
}

bool Mundo::GrabaCargaEscenas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = gestores.GetGeometrias() ? gestores.GetGeometrias()->GetNumGeometrias() : 0;
    if (Cuenta(direccion, n, MINIMO_NOMBRE, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (int32_t i = 0; i < n; ++i) {
            GeometriaEscenario* g = gestores.GetGeometrias()->GetGeometria(i);
            if (!g || GrabaCargaCadena(GRABA, g->fichero, sizeof g->fichero, flujo) != 0) return false;
        }
        return true;
    }
    if (n == 0) return true;
    CargadorSectores cargador;
    if (cargador.Prepara(n) != 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        char fichero[TAM_FICHERO_SECTOR] = {};
        // The loader confines the name to the data folder.
        if (GrabaCargaCadena(CARGA, fichero, sizeof fichero, flujo) != 0 || fichero[0] == '\0' ||
            cargador.CargaSector(fichero, i) != 0)
            return false;
    }
    if (!cargador.GetLista()) return false;
    cargador.MarcaPoligonosCubiertos();
    std::unique_ptr<ListaGeometriasEscenario> lista = cargador.TomaLista();
    if (!lista) return false;
    PonPropio(gestores.GetGeometrias(), lista.release());
    bytesEscenario.reset(new (std::nothrow) uint8_t[size_t(n)]());
    return bytesEscenario != nullptr;
}

bool Mundo::GrabaCargaEscenarios(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool presente = gestores.GetEscenarios().get() != nullptr;
    if (Presencia(direccion, presente, flujo) != 0) return false;
    if (direccion == CARGA) {
        gestores.GetEscenarios().reset();
        if (!presente) return true;
        if (!CreaListaEscenarios()) return false;
    }
    if (!presente) return true;
    if (gestores.GetEscenarios()->GrabaCarga(direccion, flujo) != 0) return false;
    // Every scenario has the scene geometry of the same index.
    if (direccion == CARGA && gestores.GetEscenarios()->cargado &&
        (!gestores.GetGeometrias() ||
         gestores.GetEscenarios()->GetNumEscenarios() != gestores.GetGeometrias()->GetNumGeometrias()))
        return false;
    return true;
}

bool Mundo::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (Marca(direccion, "MISA", flujo) != 0) return false;
    const NodoDatos* seccion = cargaPartida.GetNodoEnCurso();
    if (direccion == CARGA) {
        // What every world holds from its start: the wall-section builder and the directory of
        // the 3D animations.
        gestores.GetModificacionesDatos().reset();
        if (!PasoLector(PASO_TRAMOS_PARED, seccion, nullptr)) return false;
        auto* directorio = new (std::nothrow) GEDirectorioAnims;
        if (!directorio || directorio->Crea(CARPETA_ANIMS_3D, CARPETA_ANIMS_3D) != 0) {
            delete directorio;
            return false;
        }
        PonPropio(gestores.GetDirectorioAnims(), directorio);
    }
    // The script groups, the jails, the breakable wall lines, the destruction scripts, the alarm
    // zones and the per-scenario masks and noises save no block of their own yet: each
    // is stored as absent and a stored one is refused.
    int32_t error = GrabaCargaControlAtropello(gestores.GetControlAtropello(), direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetGeneradorTokens(), flujo, [] { return new (std::nothrow) GeneradorTokens; },
            [&](GeneradorTokens& g) { return g.Graba(direccion, flujo); });
    if (!error) error = !GrabaCargaEscenas(direccion, flujo);
    if (!error) error = !GrabaCargaEscenarios(direccion, flujo);
    if (!error) error = !GrabaCargaCablesDinamicos(direccion, flujo);
    if (!error) error = !GrabaCargaLuces(direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetFuentesSonido(), flujo, [] { return new (std::nothrow) FuentesSonidoEscenario; },
            [&](FuentesSonidoEscenario& f) { return f.GrabaCarga(direccion, flujo); });
    if (!error && direccion == CARGA) {
        if (const NodoDatos* zonas = seccion ? seccion->GetHijo("ZONASFLOTANTES") : nullptr)
            error = !LeeZonasFlotantes(zonas);
    }
    if (!error) error = !GrabaCargaBancoPosiciones(direccion, flujo);
    // The jails find their positions by name in the bank, which comes before them.
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetGestorCarceles(), flujo, [] { return new (std::nothrow) GestorCarceles; },
            [&](GestorCarceles& c) { return c.GrabaCarga(direccion, flujo); });
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetLineasParedesRompibles(), flujo,
            [] { return new (std::nothrow) LineasParedesRompibles; },
            [&](LineasParedesRompibles& l) { return l.GrabaCarga(direccion, flujo); });
    if (!error) error = GrabaCargaEventosDestruccion(*this, direccion, seccion, flujo);
    if (!error) error = !GrabaCargaPuntosHuida(direccion, flujo);
    if (!error) error = GrabaCargaGruposScript(*this, direccion, seccion, flujo);
    if (!error && direccion == CARGA) error = !PasoLector(PASO_PARTICULAS, seccion, nullptr);
    if (!error) error = !GrabaCargaCables(direccion, flujo);
    if (!error) error = !GrabaCargaParedesGolpeables(direccion, flujo);
    if (!error && direccion == CARGA) error = !LeePuntosHuidaDisimulo(seccion);
    if (!error && direccion == CARGA) error = !PasoLector(PASO_MAPA_INVASION, seccion, nullptr);
    if (!error && direccion == CARGA)
        error = CompruebaAristasMapaInvasion(*this, seccion ? seccion->GetHijo("MAPA_INVASION") : nullptr);
    if (!error) error = GrabaCargaMapaInvasion(*this, direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetIntendencia(), flujo, [] { return new (std::nothrow) Intendencia; },
            [&](Intendencia& i) { return i.GrabaCarga(direccion, flujo); });
    if (!error && direccion == CARGA) error = !LeeZonasPerdidas(seccion);
    if (!error && direccion == CARGA) error = !PasoLector(PASO_RAILES, seccion, nullptr);
    if (!error) error = !GrabaCargaClavesGrafos(direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetZonasAlarma(), flujo, [] { return new (std::nothrow) ZonasAlarma; },
            [&](ZonasAlarma& z) { return z.GrabaCarga(direccion, flujo); });
    if (!error) error = !GrabaCargaMarcasPosicion(direccion, flujo);
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetMascarasEscenario(), flujo, [] { return new (std::nothrow) MascarasEscenario; },
            [&](MascarasEscenario& m) { return m.GrabaCarga(direccion, flujo); });
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetLluviaEscenarios(), flujo, [] { return new (std::nothrow) LluviaEscenarios; },
            [&](LluviaEscenarios& l) { return l.GrabaCarga(direccion, flujo); });
    if (!error)
        error = MiembroOpcional(
            direccion, gestores.GetRastros(), flujo,
            [] {
                auto* rastros = new (std::nothrow) ListaRastros;
                if (rastros) rastros->Activa(true);
                return rastros;
            },
            [&](ListaRastros& r) { return r.GrabaCarga(direccion, flujo); });
    // The scent sources are not saved: a loaded world starts without any but its trails', which
    // the trails put back on their next tick.
    if (!error && direccion == CARGA) PonPropio(gestores.GetOlores(), new (std::nothrow) ListaOlores);
    if (error) {
        // The closing marker still goes into a save that failed half-way, so that its length
        // never depends on where it stopped; a load stops here.
        if (direccion == GRABA) Marca(direccion, "MISA", flujo);
        return false;
    }
    return Marca(direccion, "MISA", flujo) == 0;
}

bool Mundo::GrabaCargaBancoPosiciones(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return !(MiembroOpcional(
        direccion, gestores.GetBancoPosiciones(), flujo, [] { return new (std::nothrow) BancoPosiciones; },
        [&](BancoPosiciones& b) { return b.GrabaCarga(direccion, flujo); }));
}

bool Mundo::GrabaCargaPuntosHuida(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The positions are found by name in the bank, which comes before them.
    return !(MiembroOpcional(
        direccion, gestores.GetPuntosHuida(), flujo, [] { return new (std::nothrow) GestorPuntosHuida; },
        [&](GestorPuntosHuida& p) { return p.GrabaCarga(direccion, flujo, gestores.GetBancoPosiciones().get()); }));
}

bool Mundo::LeePuntosHuidaDisimulo(const NodoDatos* seccion)
{
    gestores.GetPuntosHuidaDisimulo().reset();
    const NodoDatos* puntos = seccion ? seccion->GetHijo("PUNTOS_HUIDA_DISIMULO") : nullptr;
    if (!puntos) return true;
    auto* disimulo = new (std::nothrow) PuntosHuidaDisimulo;
    if (!disimulo) return false;
    PonPropio(gestores.GetPuntosHuidaDisimulo(), disimulo);
    return disimulo->Lee(puntos) == 0;
}

bool Mundo::LeeZonasPerdidas(const NodoDatos* seccion)
{
    gestores.GetZonasPerdidas().reset();
    const NodoDatos* perdidas = seccion ? seccion->GetHijo("ZONAS_PERDIDAS_ALEMANES") : nullptr;
    if (!perdidas) return true;
    auto* zonas = new (std::nothrow) ZonasPerdidas;
    if (!zonas) return false;
    PonPropio(gestores.GetZonasPerdidas(), zonas);
    return zonas->Lee(perdidas, *this) == 0;
}

bool Mundo::GrabaCargaClavesGrafos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The number of graphs (0 without a bank), then per manoeuvre graph, in the bank's order: the
    // keys its list holds; on load each key read goes back into its graph's list. The graphs are
    // made again from the mission, so a save that counts other graphs than the mission made
    // belongs to another mission and is refused.
    const int32_t hechos = gestores.GetGrafosManiobra() ? gestores.GetGrafosManiobra()->GetNumGrafos() : 0;
    int32_t numGrafos = hechos;
    if (GrabaCargaValor(direccion, &numGrafos, flujo) != 0) return false;
    if (direccion == CARGA && numGrafos != hechos) return false;
    if (!gestores.GetGrafosManiobra()) return true;
    for (int32_t i = 0; i < gestores.GetGrafosManiobra()->GetNumGrafos(); ++i) {
        GrafoManiobras* grafo = gestores.GetGrafosManiobra()->GetGrafoPorIndice(i);
        int32_t n = int32_t(grafo->GetClaves().size());
        if (Cuenta(direccion, n, 4, flujo) != 0) return false;
        for (int32_t k = 0; k < n; ++k) {
            int32_t clave = direccion == GRABA ? grafo->GetClaves()[size_t(k)] : 0;
            if (GrabaCargaValor(direccion, &clave, flujo) != 0) return false;
            if (direccion == CARGA) grafo->AnadeClave(clave);
        }
    }
    return true;
}

bool Mundo::GrabaCargaCables(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = objetosEscena.GetCables().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetCables().GetPrimero(); nodo != objetosEscena.GetCables().GetCabeza();
             nodo = nodo->siguiente)
            if (CLista<Cable*>::Valor(nodo)->Serializa(GRABA, flujo) != 0) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto* cable = new (std::nothrow) Cable;
        if (!cable) return false;
        // A failed load releases the cable's contents.
        if (cable->Serializa(CARGA, flujo) != 0 || !objetosEscena.GetCables().AnadePropio(cable)) {
            delete cable;
            return false;
        }
    }
    return true;
}

bool Mundo::GrabaCargaParedesGolpeables(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = objetosEscena.GetParedesGolpeables().GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetParedesGolpeables().GetPrimero();
             nodo != objetosEscena.GetParedesGolpeables().GetCabeza(); nodo = nodo->siguiente)
            if (CLista<ParedGolpeableDatos*>::Valor(nodo)->GrabaCarga(GRABA, flujo) != 0) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto* pared = new (std::nothrow) ParedGolpeableDatos;
        if (!pared) return false;
        if (pared->GrabaCarga(CARGA, flujo) != 0 || !objetosEscena.GetParedesGolpeables().AnadePropio(pared)) {
            delete pared;
            return false;
        }
    }
    return true;
}

bool Mundo::GrabaCargaMarcasPosicion(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t siguienteIdMarca = objetosEscena.GetSiguienteIdMarca();
    if (GrabaCargaValor(direccion, &siguienteIdMarca, flujo) != 0) return false;
    objetosEscena.SetSiguienteIdMarca(siguienteIdMarca);
    int32_t n = objetosEscena.GetMarcasPosicion().GetCuenta();
    if (Cuenta(direccion, n, MINIMO_MARCA, flujo) != 0) return false;
    auto campos = [&](MarcaPosicion& m) {
        Vector3D v{m.x, m.y, m.z};
        const int32_t e = GrabaCargaValor(direccion, &m.id, flujo) || GrabaCargaValor(direccion, &m.tipo, flujo) ||
                          GrabaCargaVector(direccion, &v, flujo) || GrabaCargaPoligono(direccion, &m.poligono, flujo) ||
                          GrabaCargaValor(direccion, &m.valor1, flujo) || GrabaCargaValor(direccion, &m.valor2, flujo);
        m.x = v.x, m.y = v.y, m.z = v.z;
        return e;
    };
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = objetosEscena.GetMarcasPosicion().GetPrimero();
             nodo != objetosEscena.GetMarcasPosicion().GetCabeza(); nodo = nodo->siguiente)
            if (campos(*CLista<MarcaPosicion*>::Valor(nodo)) != 0) return false;
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto marca = std::make_unique<MarcaPosicion>();
        if (campos(*marca) != 0 || !objetosEscena.GetMarcasPosicion().AnadePropio(marca.get())) return false;
        marca.release();
    }
    return true;
}

bool Mundo::GrabaCargaImpactos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // Without the impacts' operations the list is always empty: saved so, and a stored one refused.
    OperacionesImpacto* ops = GetOperacionesImpacto();
    if (!ops) return CuentaVacia(direccion, flujo) == 0;
    CListaPropia<ImpactoBase>& impactos = efectos.GetImpactos();
    int32_t n = impactos.GetCuenta();
    // Each impact takes at least its class number and its configured byte.
    if (Cuenta(direccion, n, 5, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = impactos.GetPrimero(); nodo != impactos.GetCabeza(); nodo = nodo->siguiente) {
            ImpactoBase* impacto = CLista<ImpactoBase*>::Valor(nodo);
            int32_t tipo = ops->GetTipo(impacto);
            if (GrabaCargaValor(GRABA, &tipo, flujo) != 0 || ops->Serializa(impacto, GRABA, flujo) != 0) return false;
        }
        return true;
    }
    impactos.VaciaBorrando();
    for (int32_t i = 0; i < n; ++i) {
        int32_t tipo = -1;
        if (GrabaCargaValor(CARGA, &tipo, flujo) != 0) return false;
        ImpactoBase* impacto = ops->CreaPorTipo(tipo);
        if (!impacto) return false;
        if (ops->Serializa(impacto, CARGA, flujo) != 0 || !impactos.AnadePropio(impacto, ops->GetLiberador())) {
            ops->GetLiberador()(impacto);
            return false;
        }
    }
    return true;
}

bool Mundo::GrabaCargaBichosPorEscenario(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t n = numEscenarios;
    if (Cuenta(direccion, n, 4, flujo) != 0) return false;
    if (direccion == GRABA) {
        for (int32_t i = 0; i < n; ++i)
            if (GrabaCargaListaBichosMundo(GRABA, bichosPorEscenario[size_t(i)], flujo) != 0) return false;
        return true;
    }
    bichosPorEscenario.reset(n ? new (std::nothrow) CLista<Bicho*>[size_t(n)] : nullptr);
    if (n && !bichosPorEscenario) return false;
    numEscenarios = n;
    for (int32_t i = 0; i < n; ++i)
        if (GrabaCargaListaBichosMundo(CARGA, bichosPorEscenario[size_t(i)], flujo) != 0) return false;
    return true;
}

bool GrabaMundoEnFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre, FlujoEscrituraMemoria& flujo)
{
    // The whole world goes to memory first: a world that cannot be saved never reaches the file,
    // and the file is replaced only once the new one is written whole.
    if (!mundo.GrabaCargaBloque(GRABA, &flujo)) return false;
    return GrabaPartidaEnFichero(sistema, nombre, flujo) == 0;
}

bool GrabaMundoEnFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre)
{
    FlujoEscrituraMemoria flujo(4096, 4096);
    return GrabaMundoEnFichero(mundo, sistema, nombre, flujo);
}

bool CargaMundoDeFichero(Mundo& mundo, SistemaFicheros& sistema, const char* nombre, const NodoDatos* seccion)
{
    FlujoLecturaMemoria flujo;
    if (CargaPartidaDeFichero(sistema, nombre, flujo) != 0) return false;
    return mundo.LlamaConNodo(seccion, 0, &flujo);
}
