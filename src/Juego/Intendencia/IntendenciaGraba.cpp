// The mission logic's saved form, inside the world's saved state: its own bytes, the demo mode,
// the routes, the interludes, then every part behind its presence word (a part saved as present
// is made empty on load and reads its block), and last the mission-type object by its type
// number. Every count is checked against the bytes the stream still holds and every index
// against its table before anything is kept; the first failure fails the load.
#include <cstring>

#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "data/GrabaCarga.h"
#include "data/NombreDatos.h"

namespace {

constexpr uint32_t MAX_ELEMENTOS = 1u << 16;
// An interlude as the save stores it: 74 bytes.
constexpr uint32_t TAM_INTERLUDIO = 74;
// A zone takes at least its name, its entry count, two presence words and its object count.
constexpr uint32_t TAM_ZONA_MINIMO = 48;
// The type number of a mission logic without a mission-type object (one never loaded).
constexpr int32_t SIN_LOGICA = -1;

// A part built elsewhere: its presence word, then its block; on load a present part is made
// through `crea` (a part that cannot be made fails the load).
template <class Parte, class Crea>
int32_t GrabaCargaParte(int32_t direccion, std::unique_ptr<Parte>& parte, FlujoGrabaCarga* flujo, Crea crea)
{
    bool presente = parte != nullptr;
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (!direccion) {
        parte.reset();
        if (presente) parte = crea();
        if (presente && !parte) return 1;
    }
    return presente ? parte->GrabaCarga(direccion, flujo) : 0;
}

}  // namespace

int32_t Intendencia::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        Libera();
        partesOmitidas.clear();
    }
    const int32_t error =
        GrabaCargaValor(direccion, &Cargada, flujo) || GrabaCargaValor(direccion, &PrimerTickHecho, flujo) ||
        GrabaCargaValor(direccion, &AlarmaAlVerAliado, flujo) || GrabaCargaValor(direccion, &HayEventoFinal_, flujo) ||
        GrabaCargaValor(direccion, &EventoFinal, flujo) || Demo.GrabaCarga(direccion, flujo) ||
        Rutas.GrabaCarga(direccion, flujo) || GrabaCargaInterludios(direccion, flujo) ||
        GrabaCargaPartes(direccion, flujo);
    if (direccion) return error ? 1 : 0;
    if (error) {
        // A load that fails leaves a mission logic that is not loaded, never a half-read one.
        Libera();
        Cargada = PrimerTickHecho = AlarmaAlVerAliado = HayEventoFinal_ = 0;
        return 1;
    }
    Cargada = Cargada != 0 ? 1 : 0;
    PrimerTickHecho = PrimerTickHecho != 0 ? 1 : 0;
    AlarmaAlVerAliado = AlarmaAlVerAliado != 0 ? 1 : 0;
    HayEventoFinal_ = HayEventoFinal_ != 0 ? 1 : 0;
    return 0;
}

int32_t Intendencia::GrabaCargaInterludios(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = uint32_t(Interludios.size());
    if (GrabaCargaCuenta(direccion, cuenta, TAM_INTERLUDIO, MAX_ELEMENTOS, flujo)) return 1;
    if (!direccion) Interludios.assign(cuenta, EventoInterludio{});
    const int32_t numEscenarios = GetNumEscenariosGeometriaMundoEnCurso();
    for (EventoInterludio& ev : Interludios) {
        if (GrabaCargaValor(direccion, &ev.evento, flujo) ||
            GrabaCargaBytes(flujo, direccion, ev.fichero, sizeof ev.fichero) ||
            GrabaCargaValor(direccion, &ev.posVentana[0], flujo) ||
            GrabaCargaValor(direccion, &ev.posVentana[1], flujo) || GrabaCargaValor(direccion, &ev.escenario, flujo))
            return 1;
        for (float& f : ev.posCamara)
            if (GrabaCargaValor(direccion, &f, flujo)) return 1;
        if (GrabaCargaValor(direccion, &ev.camara, flujo) || GrabaCargaValor(direccion, &ev.anguloCamara, flujo) ||
            GrabaCargaValor(direccion, &ev.inclinacion, flujo) || GrabaCargaValor(direccion, &ev.zoom, flujo))
            return 1;
        // The file comes back as a name of the data folder that the record holds with its end,
        // and the scenario as one of the world's.
        if (!direccion && (std::memchr(ev.fichero, 0, sizeof ev.fichero) == nullptr ||
                           !IsNombreDatosSeguro(ev.fichero) || ev.escenario < -1 || ev.escenario >= numEscenarios))
            return 1;
    }
    return 0;
}

int32_t Intendencia::GrabaCargaZonas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ListaZonasMapa& z = *Zonas;
    uint32_t cuenta = uint32_t(z.GetNumZonas());
    if (GrabaCargaCabeceraTabla(direccion, z.cargado, cuenta, TAM_ZONA_MINIMO, MAX_ELEMENTOS, flujo)) return 1;
    if (!direccion) {
        z.numZonas = int32_t(cuenta);
        z.zonas.assign(cuenta, ZonaMapa{});
    }
    for (int32_t n = 0; n < int32_t(cuenta); ++n) {
        if (z.GrabaCargaZona(direccion, n, flujo)) return 1;
        // The entities registered with the zone, by reference.
        std::vector<void*>& objetos = z.zonas[size_t(n)].objetos;
        uint32_t numObjetos = uint32_t(objetos.size());
        if (GrabaCargaCuenta(direccion, numObjetos, 4, MAX_ELEMENTOS, flujo)) return 1;
        if (direccion) {
            for (void* o : objetos) {
                Ente* ente = static_cast<Ente*>(o);
                if (GrabaCargaPunteroEnte(GRABA, &ente, flujo)) return 1;
            }
            continue;
        }
        objetos.clear();
        for (uint32_t i = 0; i < numObjetos; ++i) {
            Ente* ente = nullptr;
            if (GrabaCargaPunteroEnte(CARGA, &ente, flujo)) return 1;
            if (ente) objetos.push_back(ente);
        }
    }
    return 0;
}

int32_t Intendencia::GrabaCargaZonasMarcadas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ListaZonasVisibles& m = *ZonasMarcadas;
    uint32_t cuenta = uint32_t(m.pares.size());
    if (GrabaCargaValor(direccion, &m.preparada, flujo) || GrabaCargaCuenta(direccion, cuenta, 8, MAX_ELEMENTOS, flujo))
        return 1;
    if (!direccion) {
        m.preparada = m.preparada != 0 ? 1 : 0;
        m.pares.assign(cuenta, ListaZonasVisibles::Par{});
    }
    const int32_t numZonas = Zonas ? Zonas->GetNumZonas() : 0;
    for (ListaZonasVisibles::Par& p : m.pares) {
        if (GrabaCargaValor(direccion, &p.zona, flujo) || GrabaCargaValor(direccion, &p.tipo, flujo)) return 1;
        if (!direccion && (p.zona < -1 || p.zona >= numZonas || p.tipo != ListaZonasVisibles::HUIDA)) return 1;
    }
    return 0;
}

int32_t Intendencia::GrabaCargaLogica(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t tipo = Logica ? Logica->GetTipo() : SIN_LOGICA;
    if (GrabaCargaValor(direccion, &tipo, flujo)) return 1;
    if (!direccion) {
        Logica.reset();
        if (tipo == SIN_LOGICA) return 0;
        // A type number the table does not hold comes back as the base object.
        if (CreaLogicaMision(tipo) != 0) return 1;
    }
    return Logica ? Logica->Serializa(direccion, flujo) : 0;
}

int32_t Intendencia::GrabaCargaPartes(int32_t direccion, FlujoGrabaCarga* flujo)
{
    auto propia = [&](auto& parte, auto crea, auto bloque) -> int32_t {
        bool presente = parte != nullptr;
        if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
        if (!direccion) {
            parte.reset();
            if (presente) parte = crea();
        }
        return presente ? bloque() : 0;
    };
    return propia(
               Eventos, [&] { return std::make_unique<EventosMision>(*this); },
               [&] { return Eventos->GrabaCarga(direccion, flujo); }) ||
           propia(
               Zonas,
               [&] {
                   return std::make_unique<ListaZonasMapa>(GetEscenariosMundoEnCurso(), GetGeometriasMundoEnCurso());
               },
               [&] { return GrabaCargaZonas(direccion, flujo); }) ||
           propia(
               Estadisticas, [&] { return std::make_unique<EstadisticasMision>(this); },
               [&] { return Estadisticas->GrabaCarga(direccion, flujo); }) ||
           propia(
               Listas, [] { return std::make_unique<ListasBichos>(); },
               [&] { return Listas->GrabaCarga(direccion, flujo); }) ||
           propia(
               Reglas, [&] { return std::make_unique<ReglasMision>(this); },
               [&] { return Reglas->GrabaCarga(direccion, flujo); }) ||
           propia(
               Flags, [] { return std::make_unique<FlagsIntendencia>(); },
               [&] { return Flags->GrabaCarga(direccion, flujo); }) ||
           propia(
               Variables, [] { return std::make_unique<VariablesMision>(); },
               [&] { return Variables->GrabaCarga(direccion, flujo); }) ||
           propia(
               Fin, [&] { return std::make_unique<FinMision>(*this); },
               [&] { return Fin->GrabaCarga(direccion, flujo); }) ||
           propia(
               Info, [] { return std::make_unique<InfoJugador>(); },
               [&] {
                   // The zone actions are checked against the zones just read.
                   Info->SetZonas(Zonas.get(), nullptr);
                   return Info->GrabaCarga(direccion, flujo);
               }) ||
           propia(
               ZonasMarcadas, [] { return std::make_unique<ListaZonasVisibles>(); },
               [&] { return GrabaCargaZonasMarcadas(direccion, flujo); }) ||
           propia(
               ListaAlarmas, [] { return std::make_unique<Alarmas>(); },
               [&] { return ListaAlarmas->GrabaCarga(direccion, flujo); }) ||
           propia(
               Interruptores, [] { return std::make_unique<TablaInterruptores>(); },
               [&] { return Interruptores->GrabaCarga(direccion, flujo); }) ||
           propia(
               Reacciones, [] { return std::make_unique<ReaccionesRuido>(); },
               [&] { return Reacciones->GrabaCarga(direccion, flujo, ListaAlarmas.get()); }) ||
           propia(
               Piezas, [&] { return std::make_unique<GestorChichinabos>(*this); },
               [&] { return Piezas->GrabaCarga(direccion, flujo); }) ||
           GrabaCargaLogica(direccion, flujo) || TerminaPartes(direccion);
}

int32_t Intendencia::TerminaPartes(int32_t direccion)
{
    if (Info) Info->SetZonas(Zonas.get(), ZonasMarcadas.get());
    if (direccion || !Cargada) return 0;
    // A loaded mission logic holds every part of its own.
    return Eventos && Zonas && Estadisticas && Listas && Reglas && Flags && Variables && Fin && Info && ZonasMarcadas &&
                   ListaAlarmas && Interruptores && Reacciones && Piezas
               ? 0
               : 1;
}
