// The running mission's answers to the end-of-mission rules and the statistics: the network
// hand-shake of a scored ending, the mission's own texts and music, and what the score reads of the campaign
// list, the active profile and the difficulty.
#include "Juego/Mision/Mision.h"

#include <memory>

#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "Juego/Sonido/ListaMusicas.h"
#include "base/CompararTextos.h"
#include "base/RegistroCaras.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"

namespace {

// The active profile's campaign progress; null without one.
ProgresoCampana* ProgresoActivo()
{
    if (!g_SesionJugador || !g_Perfiles || g_SesionJugador->GetPerfil() == -1) return nullptr;
    return g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil());
}

// The local player's id comes from the owners of the characters, once they are installed.
bool IdRedLleno() { return HayDuenosPersonajesSeleccion(); }
const AltaGrupoCara s_altaIdRed{"MisionIntendencia", "the local player's id in a network game", "network", &IdRedLleno};

}  // namespace

// Outside a network game a scored ending always goes on; inside one the session answers, once every
// peer reached it (the question itself reports it). No pause is asked while the ending waits: a
// paused game ticks no world, and the waiting ending is retried only on world ticks. The local
// player's id is the owners' (-1 outside a network game).
bool Mision::IsFinRedListo() { return App().IsListoRed(); }
void Mision::PidePausaRed() {}
int32_t Mision::GetIdJugadorRed() const { return App().IsPartidaRed() ? GetJugadorLocalSeleccion() : -1; }

void Mision::ReproduceMusica(const char* nombre)
{
    if (Musica) Musica->Reproduce(nombre);
}

const char* Mision::GetTextoMision(uint32_t identificador)
{
    return TextosMision ? TextosMision->GetTexto(identificador) : nullptr;
}

EntradaPuntuacionMision Mision::GetEntradaPuntuacion()
{
    EntradaPuntuacionMision e;
    const ListaMisiones* lista = GetListaMisiones();
    const int32_t indice = lista ? lista->BuscaMision(Nombre, Carpeta) : -1;
    const EntradaMision* entrada = lista ? lista->GetMision(indice) : nullptr;
    if (!entrada) return e;
    e.enLista = true;
    e.conceptos = entrada->conceptosPuntua;
    e.tipo = entrada->tipoMision;
    return e;
}

int32_t Mision::GetCuentaPerfil(int32_t dificultad)
{
    ProgresoCampana* progreso = ProgresoActivo();
    ResultadoMision* r = progreso ? progreso->BuscaMision(Nombre, Carpeta) : nullptr;
    if (!r || dificultad < 0 || dificultad >= NUM_DIFICULTADES) return -1;
    return r->contador[size_t(dificultad)];
}

int32_t Mision::GetPuntosPerfil()
{
    ProgresoCampana* progreso = ProgresoActivo();
    if (!progreso) return 0;
    uint32_t suma = 0;
    for (int32_t i = 0; i < progreso->GetNumResultados(); ++i)
        if (const ResultadoMision* r = progreso->GetResultado(i); r && progreso->CuentaParaTotal(*r))
            suma += uint32_t(progreso->GetPuntosResultado(*r));
    return int32_t(suma);
}

int32_t Mision::GetDificultad() const { return GetDificultadActual(); }

int32_t Mision::GetIndiceDificultad(const char* nombre) const
{
    for (int32_t i = 0; i < NUM_DIFICULTADES; ++i)
        if (nombre && IgualesSinMayusculas(nombre, GetNombreDificultad(i))) return i;
    return -1;
}

// ---- The campaign's view of the running mission's end -------------------------------------------

namespace {

// The running world's statistics as the campaign reads them.
class EstadisticasCampanaMundo : public EstadisticasCampana {
public:
    explicit EstadisticasCampanaMundo(EstadisticasMision& e) : e(e) {}
    void GetTiempo(int32_t& horas, int32_t& minutos, int32_t& segundos) override
    {
        e.GetTiempo(horas, minutos, segundos);
    }
    int32_t GetContador() override { return e.GetNumCargas(); }
    int32_t GetBonificacion() override { return e.IsPuntuable() ? 1 : 0; }
    int32_t GetTotalPerfil() override
    {
        MisionIntendencia* m = GetMisionIntendencia();
        return m ? m->GetPuntosPerfil() : 0;
    }

private:
    EstadisticasMision& e;
};

}  // namespace

EstadisticasCampana* GetEstadisticasCampana()
{
    static std::unique_ptr<EstadisticasCampanaMundo> s_estadisticas;
    Intendencia* intendencia = GetIntendenciaEnCurso();
    EstadisticasMision* e = intendencia && intendencia->IsCargada() ? intendencia->GetEstadisticas() : nullptr;
    if (!e) return nullptr;
    s_estadisticas = std::make_unique<EstadisticasCampanaMundo>(*e);
    return s_estadisticas.get();
}

bool PerfilesSesion::IsMisionActualCompletada()
{
    Intendencia* intendencia = g_Mision ? GetIntendenciaEnCurso() : nullptr;
    const FinMision* fin = intendencia && intendencia->IsCargada() ? intendencia->GetFin() : nullptr;
    return fin && (fin->IsCompletada() || !fin->IsConObjetivos());
}
