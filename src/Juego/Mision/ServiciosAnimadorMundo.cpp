// The game's answers to the animators (the running world's scenarios, parameters, sounds and
// graphic libraries) and the entities' drawing pass.
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "data/ParGlobal.h"

// ---- The animators' face ----------------------------------------------------------------------

namespace {

// The running mission's icon strip as the markers and the over-head icons read it: an icon
// number shows the strip row the table of over-head icons gives it.
class DatosMisionJuego : public DatosMisionAnimador {
public:
    const GEImagen* GetImagenMarcador(int32_t fila) override
    {
        return fila == 0 || fila == 1 ? GetGraficoMarcador(fila) : nullptr;
    }
    const GEImagen* GetImagenIcono(int32_t icono, int32_t& frames) override
    {
        const int32_t fila = GetFotogramaIconoCabeza(icono);
        const DatosMision* datos = Datos();
        frames = datos != nullptr && fila >= 0 ? datos->GetFila(fila).numFrames : 0;
        return GetGraficoMarcador(fila);
    }
    int32_t GetTipoIconoAccion(int32_t n) override { return n >= 1 && n <= 20 ? GetIdIconoCabeza(n) : 0; }
    const GEImagen* GetGraficoMarcador(int32_t fila) override
    {
        const DatosMision* datos = Datos();
        return datos != nullptr ? datos->GetGraficoMarcador(fila) : nullptr;
    }

    static const DatosMision* Datos()
    {
        const DatosMision* datos = g_Mision != nullptr ? g_Mision->GetDatos() : nullptr;
        return datos != nullptr && datos->IsConfigurado() ? datos : nullptr;
    }
};

DatosMisionJuego s_datosMision;

}  // namespace

DatosMisionAnimador* ServiciosAnimadorMundo::GetDatosMision()
{
    return DatosMisionJuego::Datos() != nullptr ? &s_datosMision : nullptr;
}

Escenario* ServiciosAnimadorMundo::GetEscenario(int32_t i)
{
    if (!g_Mundo || !g_Mundo->Gestores().GetEscenarios()) return nullptr;
    const ListaEscenarios& lista = *g_Mundo->Gestores().GetEscenarios().get();
    return i >= 0 && i < lista.GetNumEscenarios() ? lista.GetEscenario(i) : nullptr;
}

int32_t ServiciosAnimadorMundo::GetEscenarioPoligono(const PoligonoMapa* poligono)
{
    return g_Mundo ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
}

bool ServiciosAnimadorMundo::IsZonaSombraAlternativa(const PoligonoMapa* poligono)
{
    const Escenario* e = poligono ? GetEscenario(GetEscenarioPoligono(poligono)) : nullptr;
    if (!e) return false;
    for (int32_t i = 0; i < e->numZonasSombraAlternativa && i < 2; ++i) {
        const int32_t zona = e->zonasSombraAlternativa[i];
        if (zona >= 0 && zona < 128 && (poligono->zonas[zona >> 5] >> (zona & 31) & 1u)) return true;
    }
    return false;
}

int32_t ServiciosAnimadorMundo::GetTickMision() { return static_cast<int32_t>(TickMision()); }

bool ServiciosAnimadorMundo::IsEfectosEscenario(int32_t i)
{
    return g_Mundo && g_Mundo->GetBytesEscenario() && i >= 0 && i < g_Mundo->GetNumEscenariosMundo() &&
           g_Mundo->GetBytesEscenario()[i];
}

bool ServiciosAnimadorMundo::GetParametro(const char* nombre)
{
    if (!g_ParGlobal || !nombre) return false;
    return g_ParGlobal->GetDatoBool(g_ParGlobal->BuscaDato(nombre), false);
}

void ServiciosAnimadorMundo::EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho,
                                        float volumen)
{
    EmiteRuidoYSonido(codigo, posicion, poligono, bicho, volumen);
}

void ServiciosAnimadorMundo::TocaSonido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen)
{
    ReproduceSonidoNombrado(codigo, posicion, escenario, nullptr, volumen);
}

LibreriaSecuencias* ServiciosAnimadorMundo::BuscaLibreria(const char* nombre)
{
    return secuencias.IsActivo() ? secuencias.GetLibreria(nombre) : nullptr;
}

GELibreriaGrafica* ServiciosAnimadorMundo::GetLibreriaGrafica(const char* nombre)
{
    return libreriasGraficas.IsActiva() && nombre != nullptr && nombre[0] != '\0' ? libreriasGraficas.Get(nombre)
                                                                                  : nullptr;
}

void ServiciosAnimadorMundo::TocaPaso(bool corriendo, const Vector3D& posicion, PoligonoMapa* poligono, float volumen)
{
    ReproducePaso(posicion, poligono, corriendo ? 1 : 0, volumen);
}

void ServiciosAnimadorMundo::EmpiezaMision()
{
    TerminaMision();
    biblioteca.Inicializa();
    // Without its directory the library falls back on the running world's.
    if (directorio.Crea("DATA\\ANIMS\\GRL\\", "DATA\\ANIMS\\ABI\\") == 0) biblioteca.SetDirectorioAnims(&directorio);
    libreriasGraficas.Inicia();
    secuencias.Inicia();
    frameMision = 0;
    // The flame images of the jets and burning bodies.
    Animador::InicializaRepresentaciones();
}

void ServiciosAnimadorMundo::TerminaMision()
{
    Animador::LiberaRepresentaciones();
    secuencias.Libera();
    libreriasGraficas.Libera();
    biblioteca.Vacia();
    // The animation definitions the mission's representations read go with them: a mission
    // unloaded leaves none behind, and the next one reads its own.
    if (g_RegistroDefAnimacion != nullptr) g_RegistroDefAnimacion->Reinicia();
    biblioteca.SetDirectorioAnims(nullptr);
    if (directorio.IsCreado()) directorio.Libera();
}

// ---- The drawing pass of the entities -----------------------------------------------------------

void EntidadesJuego::PreparaPintado(Bicho* b)
{
    if (!b) return;
    if (b->GetAnimador())
        b->GetAnimador()->ActualizaSiVisible(b->GetAngulo(), b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z,
                                             b->GetPoligono(), b->GetEscenario());
    else if (b->GetObjetoMundo())
        b->GetObjetoMundo()->SetPosicionV(b->GetPosicion(), int32_t(b->GetAngulo()));
}

void EntidadesJuego::PreparaPintadoDummy(Dummy* d)
{
    if (d) d->ActualizaGrafico();
}
