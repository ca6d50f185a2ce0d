// Readers of the world section's lists (bichos, entes, scenarios and their scene geometry) and
// the pass that links what was read into a running world.
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Registros/Registros.h"
#include "data/Dificultad.h"
#include "data/NodoDatos.h"

void InformaCargaMundo(const char* formato, ...);

namespace {

constexpr int32_t TAM_TEXTO = 256;
constexpr int32_t TAM_NOMBRE_ESCENARIO = 256;

// "FACIL" 0, "NORMAL" 1, "DIFICIL" 2; any other text 0.
int32_t GetIndiceDificultad(const char* texto)
{
    if (std::strcmp(texto, "NORMAL") == 0) return 1;
    if (std::strcmp(texto, "DIFICIL") == 0) return 2;
    return 0;
}

// Whether an entry's "SOLOENDIFICULTAD" (when it lists anything) names the current difficulty.
bool EnDificultadActual(const NodoDatos* entrada)
{
    const NodoDatos* lista = entrada->GetHijo("SOLOENDIFICULTAD");
    if (!lista || lista->GetNumHijos() == 0) return true;
    const int32_t actual = GetDificultadDatos();
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        char texto[TAM_TEXTO] = {};
        if (const NodoDatos* t = lista->GetHijoIndice(i)) t->ValorCadena(texto, sizeof texto);
        if (GetIndiceDificultad(texto) == actual) return true;
    }
    return false;
}

}  // namespace

bool Mundo::LeeBichos(const NodoDatos* seccion, Bicho* portador)
{
    if (!seccion) return true;
    const int32_t n = seccion->GetNumHijos();
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* entrada = seccion->GetHijoIndice(i);
        if (!entrada) return false;
        if (!EnDificultadActual(entrada)) continue;
        Bicho* bicho = new (std::nothrow) Bicho;
        if (!bicho) continue;
        if (bicho->Lee(entrada) != 0) {
            delete bicho;
            return false;
        }
        if (BuscaBicho(bicho->GetNombre())) {
            delete bicho;
            continue;
        }
        if (!AnadeBicho(bicho)) {
            delete bicho;
            return false;
        }
        // From here on the world holds the bicho (its add is queued): one that must go is handed
        // to `BorraBicho`, so that the queued add never points at a deleted object.
        if (!LeeListasBicho(entrada, bicho)) {
            BorraBicho(bicho);
            return false;
        }
        if (portador) {
            // A cabin seats what it holds; any other carrier carries it.
            const ColocaEnHabitaculo enHabitaculo = GetColocaEnHabitaculo();
            const int32_t r = portador->GetHabitaculo() == nullptr ? ColocaObjetoEnPortador(portador, bicho)
                              : enHabitaculo != nullptr            ? enHabitaculo(portador, bicho)
                                                                   : 1;
            if (r != 0) {
                BorraBicho(bicho);
                return false;
            }
        }
    }
    return true;
}

bool Mundo::LeeListasBicho(const NodoDatos* entrada, Bicho* bicho)
{
    static const struct {
        const char* nombre;
        uint16_t bit;
    } LISTAS[] = {{"CHOC", LISTA_CHOC}, {"OCLU", LISTA_OCLU}, {"VISI", LISTA_VISI},
                  {"SELE", LISTA_SELE}, {"SELP", LISTA_SELP}, {"ESQU", LISTA_ESQU},
                  {"EJEC", LISTA_EJEC}, {"FLAS", LISTA_FLAS}, {"FLAE", LISTA_FLAE}};
    if (!entrada || !bicho) return false;
    const NodoDatos* listas = entrada->GetHijo("LISTAS");
    if (!listas) return true;
    for (int32_t i = 0; i < listas->GetNumHijos(); ++i) {
        const NodoDatos* t = listas->GetHijoIndice(i);
        if (!t) return false;
        char texto[TAM_TEXTO] = {};
        t->ValorCadena(texto, sizeof texto);
        for (const auto& l : LISTAS)
            if (std::strcmp(texto, l.nombre) == 0) AnadeBichoListas(bicho, l.bit);
    }
    return true;
}

bool Mundo::LeeEntes(const NodoDatos* seccion)
{
    if (!seccion) return true;
    const int32_t n = seccion->GetNumHijos();
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* entrada = seccion->GetHijoIndice(i);
        const NodoDatos* clase = entrada ? entrada->GetHijoIndice(0) : nullptr;
        if (!clase) return false;
        char nombreClase[TAM_TEXTO] = {};
        clase->ValorCadena(nombreClase, sizeof nombreClase);
        Ente* ente = RegistroEnte::CreaPorNombre(nombreClase);
        if (!ente) continue;
        const NodoDatos* datos = entrada->GetHijoIndice(1);
        if (!datos || ente->Lee(datos) != 0) {
            delete ente;
            return false;
        }
        if (BuscaEnte(ente->GetNombre()) || !AnadeEnte(ente)) delete ente;
    }
    return true;
}

bool Mundo::LeeEscenario(CargadorSectores& cargador, const NodoDatos* lista, int32_t& slot, const char* carpeta,
                         const NodoDatos* especial)
{
    if (!lista) return true;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (!hijo) continue;
        char nombre[TAM_NOMBRE_ESCENARIO] = {};
        hijo->GetCadena("NOMBRE", nombre, sizeof nombre, "");
        bool noche = false;
        for (int32_t k = 0; especial && k < especial->GetNumHijos(); ++k) {
            const NodoDatos* definicion = especial->GetHijoIndice(k);
            char otro[TAM_NOMBRE_ESCENARIO] = {};
            if (definicion) definicion->GetCadena("NOMBRE", otro, sizeof otro, "");
            if (definicion && std::strcmp(otro, nombre) == 0) {
                noche = definicion->GetBool("NOCTURNO", false);
                break;
            }
        }
        char fichero[TAM_TEXTO] = {};
        if (noche) hijo->GetCadena("SECTORES_NOCHE", fichero, sizeof fichero, "");
        if (fichero[0] == '\0') hijo->GetCadena("SECTORES", fichero, sizeof fichero, "");
        if (fichero[0] == '\0') continue;
        char ruta[TAM_NOMBRE_MISION + TAM_TEXTO];
        std::snprintf(ruta, sizeof ruta, "%s%s", carpeta, fichero);
        if (cargador.CargaSector(ruta, slot) != 0) {
            InformaCargaMundo("World: the sector file %s of scenario %s cannot be read: %s\n", ruta, nombre,
                              cargador.GetError().c_str());
            return false;
        }
        ++slot;
    }
    return true;
}

bool Mundo::LeeEscenarios(const NodoDatos* primera, const NodoDatos* segunda, const char* carpeta,
                          const NodoDatos* especial)
{
    const int32_t n = (primera ? primera->GetNumHijos() : 0) + (segunda ? segunda->GetNumHijos() : 0);
    if (n == 0) {
        InformaCargaMundo("World: the mission has no scenarios\n");
        return false;
    }
    CargadorSectores cargador;
    if (cargador.Prepara(n) != 0) return false;
    int32_t slot = 0;
    if (!LeeEscenario(cargador, primera, slot, carpeta, especial) ||
        !LeeEscenario(cargador, segunda, slot, carpeta, especial))
        return false;
    if (!cargador.GetLista()) {
        InformaCargaMundo("World: a scenario names no sector file\n");
        return false;
    }
    PonPropio(gestores.GetGeometrias(), cargador.TomaLista().release());
    gestores.GetGeometrias()->MarcaPoligonosCubiertos();
    return true;
}

ListaEscenarios* Mundo::CreaListaEscenarios()
{
    auto* lista = new (std::nothrow) ListaEscenarios;
    if (!lista) return nullptr;
    PonPropio(gestores.GetEscenarios(), lista);
    // A noise of a scenario repeats in its resonant scenarios through the world's noise manager.
    ServiciosEscenarios servicios = serviciosEscenarios;
    if (!servicios.emiteResonancia) servicios.emiteResonancia = &EmiteResonanciaMundo;
    lista->SetServicios(servicios);
    lista->SetGeometrias(gestores.GetGeometrias().get());
    return lista;
}

bool Mundo::LeeDefinicionesEscenarios(const NodoDatos* m, const NodoDatos* b, const char* carpeta,
                                      const NodoDatos* especial)
{
    ListaEscenarios* lista = CreaListaEscenarios();
    if (!lista) return false;
    if (lista->Carga(m, b, carpeta, alumbrado.GetModoLuz(), especial) != 0) {
        InformaCargaMundo("World: the scenario definitions of %s cannot be read\n", carpeta);
        return false;
    }
    for (int32_t i = 0; i < lista->GetNumEscenarios(); ++i) {
        GeometriaEscenario* g = gestores.GetGeometrias() ? gestores.GetGeometrias()->GetGeometria(i) : nullptr;
        const Escenario* e = lista->GetEscenario(i);
        if (!g || !e) continue;
        g->MarcaTramosPared(e->paredesSolidasFinalMundo != 0, e->paredesSolidasGolpeables != 0);
        g->NumeraCadenasPared();
    }
    return true;
}

void Mundo::PreparaTrasCargaMision()
{
    AplicaOperacionesListas();
    PreparaPasosVallas();
    {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&listas.GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            if (Bicho* b = it.Actual()) b->PreparaEnMundo();
        it.Termina();
    }
    if (entidades) {
        for (ListaDiferida<Bicho*>* lista : {&listas.GetListaFlas(), &listas.GetListaFlae()}) {
            CIteradorLista<Bicho*> it;
            for (it.Inicia(&lista->GetElementos(), true); !it.IsFinal(); it.Avanza())
                if (Bicho* b = it.Actual()) entidades->CreaSiluetaFlash(b, 0);
            it.Termina();
        }
    }
    {
        CIteradorLista<Ente*> it;
        for (it.Inicia(&listas.GetEntes(), true); !it.IsFinal(); it.Avanza())
            if (Ente* e = it.Actual()) e->PreparaEnMundo();
        it.Termina();
    }
    if (gestores.GetBancoPosiciones()) gestores.GetBancoPosiciones()->ActualizaPosiciones();
    PreparaPaso(PASO_CARCELES);
    PreparaPaso(PASO_CABLES);
    PreparaPaso(PASO_FACHADAS);
    PreparaPaso(PASO_TRAMOS_PARED);
    if (gestores.GetPuntosHuida() && gestores.GetBancoPosiciones())
        gestores.GetPuntosHuida()->Resuelve(*gestores.GetBancoPosiciones().get());
    if (gestores.GetEscenarios())
        for (int32_t i = 0; i < gestores.GetEscenarios()->GetNumEscenarios(); ++i)
            if (Escenario* e = gestores.GetEscenarios()->GetEscenario(i)) e->PostCarga();
    PreparaPaso(PASO_MODIF_DATOS);
}
