// The steps every movement handler is built from: turn the heading one step toward a target,
// propose a position, test it, and commit it or give the movement up; and the choice of the turn
// and idle animation codes.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/CodigosCarga.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/VariacionesAndar.h"

static_assert(NUM_VARIACIONES_ANDAR_PEATON == NUM_VARIACIONES_ANDAR);
static_assert(EP_MUERTO_DESPLAZADO == 4 && EP_MUERE_EMPUJADO == 7 && EP_PREPARADO == 140, "the states a push leaves");

namespace {

constexpr uint32_t GRADOS_4 = 47721858;
constexpr uint32_t GRADOS_6 = 71582788;
constexpr float LIMITE_ALTURA_EMPUJE = 10.0f;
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
constexpr int32_t CAPA_BUCEO_LENTO = 43;
constexpr int32_t CAPA_BUCEO = 44;
constexpr int32_t BASE_REPOSO_SIGILO = 7;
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

// ---- Pushes from outside ----------------------------------------------------------------------------

void MotorPeaton::PosicionDesdeDesplazamiento(bool muriendo)
{
    destino.poligono = nullptr;
    if (bicho == nullptr) return;
    const Vector3D desde = bicho->GetPosicion();
    const Vector3D hasta{desde.x + destino.dx, desde.y + destino.dy, desde.z};
    destino.destino = hasta;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) return;
    PoligonoMapa* alcanzado = nullptr;
    Vector3D parada = hasta;
    const bool libre = suelo->geometria->IsCaminoLibre(desde, hasta, suelo, LIMITE_ALTURA_EMPUJE, LIMITE_ALTURA_EMPUJE,
                                                       &alcanzado, &parada, nullptr);
    // A living character pushed into a wall stays put; a falling body slides up to it.
    if (!libre && !muriendo) return;
    if (alcanzado == nullptr) return;
    destino.destino = libre ? hasta : parada;
    destino.destino.z = alcanzado->GetAlturaEn(destino.destino.x, destino.destino.y);
    destino.poligono = alcanzado;
}

void MotorPeaton::AplicaDesplazamientoExterno()
{
    if (estadoPeaton == EP_MUERTO || actividad == ACT_MONTADO || actividad == ACT_HABITACULO) return;
    if (!IsEmpujadoDesdeFuera()) return;
    PasoEmpujado();
    if (!IsPasoAceptado(destino)) return;
    AplicaPasoPropuesto(destino);
    contactoEsteTick = 1;
    // Pushed out of a movement, the character gives it up; at rest, waiting or falling it goes on.
    switch (estadoPeaton) {
    case EP_NORMAL:
    case EP_MUERTO:
    case EP_MUERTO_DESPLAZADO:
    case EP_MUERE_EXPLOSION:
    case EP_MUERE_SITIO:
    case EP_MUERE_EMPUJADO:
    case EP_PREPARADO: break;
    default: FinalizaMovimiento(); break;
    }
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
    case SUELO_ANIMAL: peticion.PonBase(GetCodigosCarga(tipoCarga).reposo); break;
    default: break;
    }
}

void MotorPeaton::PideReposoEnTierra()
{
    // The sneaking gait has its own idle.
    peticion.PonBase(IsAndandoSigiloso() ? BASE_REPOSO_SIGILO : GetColumnaVariacion(COL_QUIETO));
}

void MotorPeaton::PideReposoBuceando()
{
    QuitaGiro();
    peticion.PonBase(0);
    if (tipoBuceo == 1) peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CAPA_BUCEO : CAPA_BUCEO_LENTO);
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
        if (!(capacidades & CAP_COMIENZA_ANDAR_GIRO)) break;
        const CodigosCarga& codigos = GetCodigosCarga(tipoCarga);
        if (magnitud > GRADOS_110) {
            peticion.PonGiro(codigos.giro110, d);
        } else if (magnitud > GRADOS_45) {
            peticion.PonGiro(codigos.giro, d);
        } else {
            break;
        }
        giroAnimado = 1;
        peticion.PonCapa2(0);
        return;
    }
    default: break;
    }
    PideAnimacionReposo();
}

void MotorPeaton::PideGiroEnSitio(uint32_t angulo)
{
    if (actividad != ACT_LIBRE) return;
    giroAnimado = 0;
    const uint32_t actual = bicho != nullptr ? bicho->GetAngulo() : 0;
    const uint32_t d = angulo - actual;
    const uint32_t magnitud = DiferenciaAngulos(angulo, actual);
    const bool enTierra = modoSuelo == SUELO_TIERRA && (capacidades & CAP_QUIETO_GIRO);
    const bool agachado = modoSuelo == SUELO_AGACHADO && (capacidades & CAP_ARRASTRARSE_GIRO);
    if (!enTierra && !agachado) {
        PideAnimacionMarcha();
        return;
    }
    if (bicho != nullptr) bicho->PosePonModo(1);
    if (magnitud > GRADOS_45) {
        giroAnimado = 1;
        peticion.PonCapa2(0);
        const bool grande = magnitud > GRADOS_90;
        if (agachado) {
            peticion.PonGiro(grande ? GIRO_AGACHADO_110 : GIRO_AGACHADO_45, d);
            return;
        }
        const int32_t codigo = GetColumnaVariacion(grande ? COL_GIRO_SITIO_90 : COL_GIRO_SITIO_45);
        if (codigo != 0) {
            peticion.PonGiro(codigo, d);
        } else {
            // A variation without turn animations turns with its walk.
            peticion.PonCapa2(GetColumnaVariacion(COL_ANDAR));
            peticion.PonGiro(0, 0);
        }
        return;
    }
    if (magnitud > GRADOS_6) {
        PideAnimacionMarcha();
    } else {
        PideAnimacionReposo();
    }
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
