// The steps every movement handler is built from: turn the heading one step toward a target,
// propose a position, test it, and commit it or give the movement up; and the choice of the turn
// and idle animation codes.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/VariacionesAndar.h"

static_assert(NUM_VARIACIONES_ANDAR_PEATON == NUM_VARIACIONES_ANDAR);

namespace {

constexpr uint32_t GRADOS_4 = 47721858;
constexpr uint32_t GRADOS_45 = 0x20000000;
constexpr uint32_t GRADOS_90 = 0x40000000;
constexpr uint32_t GRADOS_110 = 1312351118;
constexpr int32_t GIRO_AGACHADO_45 = 3;
constexpr int32_t GIRO_AGACHADO_110 = 4;
constexpr int32_t BASE_REPOSO_AGACHADO = 5;
constexpr int32_t BASE_REPOSO_CUARTO = 16;
constexpr int32_t BASE_FLOTANDO = 8;
constexpr int32_t CAPA_NADO_LENTO = 41;
constexpr int32_t CAPA_NADO = 42;
// The seated idle codes by seat kind 1 to 8.
constexpr int32_t s_reposoSentado[8] = {17, 21, 19, 18, 20, 22, 24, 23};

}  // namespace

// ---- Heading and step --------------------------------------------------------------------------------

void MotorPeaton::CalculaPasoGiro(uint32_t objetivo, Desplazamiento& paso) const
{
    const uint32_t actual = bicho != nullptr ? bicho->GetAngulo() : 0;
    const int32_t diferencia = static_cast<int32_t>(objetivo - actual);
    if (diferencia == 0) {
        paso.angulo = actual;
        paso.pasoAngulo = 0;
        return;
    }
    const int32_t giro = diferencia > 0 ? static_cast<int32_t>(velocidadGiro) : -static_cast<int32_t>(velocidadGiro);
    const uint32_t nuevo = actual + static_cast<uint32_t>(giro);
    // Stepping past the target (while still within 90 degrees of it) stops on the target.
    const int32_t restante = static_cast<int32_t>(objetivo - nuevo);
    const bool pasado = (diferencia > 0) ? restante < 0 : restante > 0;
    if (pasado && DiferenciaAngulos(objetivo, nuevo) <= GRADOS_90) {
        paso.angulo = objetivo;
        paso.pasoAngulo = diferencia;
    } else {
        paso.angulo = nuevo;
        paso.pasoAngulo = giro;
    }
}

bool MotorPeaton::IsPasoAceptado(Desplazamiento& paso)
{
    return IsDestinoValido(&paso) && !HayObstaculoEnDestino(&paso);
}

void MotorPeaton::AplicaGiroPaso(const Desplazamiento& paso)
{
    if (bicho == nullptr) return;
    giroActual = static_cast<uint32_t>(paso.pasoAngulo);
    bicho->SetAngulo(paso.angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

void MotorPeaton::AplicaPasoPropuesto(const Desplazamiento& paso)
{
    if (bicho == nullptr) return;
    velocidad = Punto2D{paso.dx, paso.dy};
    alturaPrevia = bicho->GetPosicion().z;
    bicho->SetPosicion(paso.destino, paso.poligono, bicho->GetAngulo());
}

bool MotorPeaton::DaPaso(Desplazamiento& paso)
{
    if (!IsPasoAceptado(paso)) {
        FinalizaMovimiento();
        return false;
    }
    AplicaGiroPaso(paso);
    AplicaPasoPropuesto(paso);
    return true;
}

bool MotorPeaton::IsPoligonoCaminable(const PoligonoMapa* p)
{
    return p != nullptr && p->IsTransitable() && !IsTerrenoAgua(p->tipoTerreno) &&
           (p->flags & (POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA)) == 0;
}

bool MotorPeaton::IsPoligonoPisable(const PoligonoMapa* p) { return p != nullptr && p->IsTransitable(); }

// ---- Turn and idle animations ----------------------------------------------------------------------

int32_t MotorPeaton::GetColumnaVariacion(int32_t columna) const
{
    const int32_t fila = variacionAndar >= 0 && variacionAndar < NUM_VARIACIONES_ANDAR ? variacionAndar : 0;
    return TablaVariacionesAndar[fila][columna];
}

void MotorPeaton::QuitaGiro()
{
    peticion.PonGiro(0, 0);
    if (bicho != nullptr) bicho->PosePonModo(0);
}

void MotorPeaton::PideAnimacionReposo()
{
    QuitaGiro();
    peticion.PonCapa2(0);
    switch (modoSuelo) {
    case SUELO_AGUA:
        if (!tieneNadoQuieto) {
            peticion.PonCapa2(tieneNadoLento ? CAPA_NADO_LENTO : CAPA_NADO);
        } else {
            peticion.PonBase(BASE_FLOTANDO);
        }
        break;
    case SUELO_TIERRA: PideReposoEnTierra(); break;
    case SUELO_AGACHADO: peticion.PonBase(BASE_REPOSO_AGACHADO); break;
    case SUELO_CUARTO: peticion.PonBase(BASE_REPOSO_CUARTO); break;
    case SUELO_ANIMAL: peticion.PonBase(GetCodigoCargaReposo()); break;
    default: break;
    }
}

void MotorPeaton::PideReposoEnTierra()
{
    // The sneaking gait has its own idle.
    peticion.PonBase(GetColumnaVariacion(COL_QUIETO));
}

void MotorPeaton::PideReposoSentado()
{
    QuitaGiro();
    peticion.PonCapa2(0);
    if (tipoPosturaEstatica >= 1 && tipoPosturaEstatica <= 8)
        peticion.PonBase(s_reposoSentado[tipoPosturaEstatica - 1]);
}

void MotorPeaton::PideGiroAlAndar(uint32_t angulo)
{
    giroAnimado = 0;
    const uint32_t actual = bicho != nullptr ? bicho->GetAngulo() : 0;
    const uint32_t d = angulo - actual;
    const uint32_t magnitud = DiferenciaAngulos(angulo, actual);
    switch (modoSuelo) {
    case SUELO_AGUA: return;
    case SUELO_TIERRA: {
        if (!(capacidades & CAP_COMIENZA_ANDAR_GIRO)) break;
        if (bicho != nullptr) bicho->PosePonModo(1);
        int32_t codigo;
        if (magnitud > GRADOS_110) {
            codigo = GetColumnaVariacion(COL_GIRO_110);
        } else if (magnitud > GRADOS_45) {
            codigo = GetColumnaVariacion(COL_GIRO_45);
        } else {
            break;
        }
        giroAnimado = 1;
        if (codigo == 0) {
            // A variation without turn animations turns with its walk.
            peticion.PonCapa2(GetColumnaVariacion(COL_ANDAR));
            peticion.PonGiro(0, 0);
        } else {
            peticion.PonCapa2(0);
            peticion.PonGiro(codigo, d);
        }
        return;
    }
    case SUELO_AGACHADO: {
        if (!(capacidades & CAP_ARRASTRARSE_GIRO)) break;
        velocidadGiro = GRADOS_4;
        if (bicho != nullptr) bicho->PosePonModo(1);
        int32_t codigo;
        if (magnitud > GRADOS_110) {
            codigo = GIRO_AGACHADO_110;
        } else if (magnitud > GRADOS_45) {
            codigo = GIRO_AGACHADO_45;
        } else {
            break;
        }
        giroAnimado = 1;
        peticion.PonCapa2(0);
        peticion.PonGiro(codigo, d);
        return;
    }
    case SUELO_ANIMAL: {
        // Carrying a body: the carry kind's turns.
        if (magnitud <= GRADOS_45) break;
        giroAnimado = 1;
        peticion.PonCapa2(0);
        peticion.PonGiro(magnitud > GRADOS_110 ? GetCodigoCargaGiroAmplio() : GetCodigoCargaGiro(), d);
        return;
    }
    default: break;
    }
    PideAnimacionReposo();
}

void MotorPeaton::PideGiroSentado(uint32_t angulo)
{
    if (actividad != ACT_POSTURA_ESTATICA) return;
    const uint32_t actual = bicho != nullptr ? bicho->GetAngulo() : 0;
    const uint32_t magnitud = DiferenciaAngulos(angulo, actual);
    if (tipoPosturaEstatica == 2 && (capacidades & CAP_ARRASTRARSE_GIRO) && magnitud > GRADOS_45) {
        if (bicho != nullptr) bicho->PosePonModo(1);
        giroAnimado = 1;
        peticion.PonCapa2(0);
        peticion.PonGiro(magnitud > GRADOS_90 ? GIRO_AGACHADO_110 : GIRO_AGACHADO_45, angulo - actual);
        return;
    }
    PideReposoSentado();
}
