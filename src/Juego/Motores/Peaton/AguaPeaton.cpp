// Falling into water and floating: a fall that ends in water makes a swimmer, or, from a height of
// "DISTANCIA_CAIDA_SUMERGIRSE" up where the water leads to an underwater scene, takes the
// character straight under (`CaeAlAgua`); a character can be put swimming at once at `destino`
// (`PonEnSuelo`, the surfacing moves' last step); a character dying on water floats (`Ahogarse`).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/AguaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "data/ParGlobal.h"

namespace {

// The dive speed a fall hands on is held to this many units a tick either way.
constexpr float VELOCIDAD_MAX_SUMERGIRSE = 35.0f;
constexpr float FACTOR_VELOCIDAD_SUMERGIRSE = 1.5f;

// The fall height that takes a character under. Its index is looked up by name and kept while
// the entry there still has that name; with the parameter missing no fall goes under.
float DistanciaCaidaSumergirse()
{
    static int32_t s_indice = -1;
    if (g_ParGlobal == nullptr) return INFINITY;
    const ParGlobal::Dato* dato = g_ParGlobal->GetDato(s_indice);
    if (dato == nullptr || strcasecmp(dato->nombre.c_str(), PARAMETRO_DISTANCIA_CAIDA_SUMERGIRSE) != 0) {
        s_indice = g_ParGlobal->BuscaDato(PARAMETRO_DISTANCIA_CAIDA_SUMERGIRSE);
        if (s_indice < 0) return INFINITY;
    }
    return g_ParGlobal->GetDatoFloat(s_indice, INFINITY);
}

bool IsTerrenoAguaOOrilla(const PoligonoMapa* p)
{
    return p != nullptr && (IsTerrenoAgua(p->tipoTerreno) || p->tipoTerreno == TERRENO_ORILLA);
}

}  // namespace

const char* GetParametroAguaQueFalta()
{
    if (g_ParGlobal == nullptr) return nullptr;
    return g_ParGlobal->BuscaDato(PARAMETRO_DISTANCIA_CAIDA_SUMERGIRSE) < 0 ? PARAMETRO_DISTANCIA_CAIDA_SUMERGIRSE
                                                                            : nullptr;
}

// A swimmer at the surface: free on foot in the water gait, water floors only.
static void HazNadador(MotorPeaton& m, Bicho& b, int32_t& actividad, int32_t& modoSuelo, uint8_t& libre)
{
    actividad = ACT_LIBRE;
    modoSuelo = SUELO_AGUA;
    libre = 1;
    b.SetEstadoFisico(FST_NADANDO);
    m.QuitaAnimacionMotor();
    m.SetReglaSuelo(REGLA_NADANDO);
}

void MotorPeaton::CaeAlAgua(bool sumergir)
{
    if (bicho == nullptr) return;
    const Vector3D posicion = bicho->GetPosicion();
    SalpicaEnAgua(posicion, bicho->GetPoligono());
    HazNadador(*this, *bicho, actividad, modoSuelo, movimientoLibre);
    const int32_t escenaBuceo = GetCaraMundoGestorMovimiento().GetEscenarioBuceo(bicho->GetPoligono());
    if (std::fabs(zInicioCaida - posicion.z) >= DistanciaCaidaSumergirse() && escenaBuceo != -1) {
        if (PoligonoMapa* agua = GetPoligonoAguaEn(posicion, escenaBuceo)) {
            bicho->SetMarcaSeleccion(1);
            marcaInterfazPendiente = 1;
            // A dive the fall did not ask for comes back up and swims there.
            entrarAlEmerger = sumergir ? 0 : 1;
            const float v = std::clamp(velocidadVertical * FACTOR_VELOCIDAD_SUMERGIRSE, -VELOCIDAD_MAX_SUMERGIRSE,
                                       VELOCIDAD_MAX_SUMERGIRSE);
            if (sumergir) {
                PonBuceandoEnPoligono(posicion, agua, bicho->GetAngulo(), v);
                estado = MOV_TERMINADO;
            } else {
                PonBuceandoAlCaer(posicion, agua, bicho->GetAngulo(), v);
            }
            SetBloqueo(false);
            return;
        }
    }
    PonEstadoFinalizando();
    PideAnimacionReposo();
    SetBloqueo(false);
}

int32_t MotorPeaton::PonEnSuelo(int32_t salpicar)
{
    if (bicho == nullptr) return 0;
    if (salpicar != 0) SalpicaEnAgua(bicho->GetPosicion(), bicho->GetPoligono());
    HazNadador(*this, *bicho, actividad, modoSuelo, movimientoLibre);
    // Without a target polygon the swimmer stays where it is.
    if (destino.poligono != nullptr) {
        destino.destino.z = destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y);
        bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    }
    PonEstadoFinalizando();
    PideAnimacionReposo();
    SetBloqueo(false);
    return 0;
}

void MotorPeaton::Ahogarse()
{
    finPendiente = 0;
    if (bicho == nullptr) return;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (!IsTerrenoAguaOOrilla(suelo)) {
        bicho->SetModoModelo3D(0);
        return;
    }
    bicho->SetModoModelo3D(7);
    destino.destino = bicho->GetPosicion();
    destino.poligono = suelo;
    PonMuertoEnAgua();
    escalaAgua = 1.0f;
    aguaProfunda = suelo->tipoTerreno == TERRENO_SUBMARINO ? 1 : 0;
}
