// Entering and leaving the pedestrian motor's states: the basic entry through the table, the
// entries that set a state up, the normal and the aborted ends of a movement, and the fall into
// helplessness.
#include <algorithm>
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/Dificultad.h"

namespace {

constexpr float RADIANES_POR_UNIDAD = 1.4629181e-9f;  // a binary angle unit in radians

int32_t TerrenoDe(const PoligonoMapa* poligono) { return poligono != nullptr ? poligono->tipoTerreno : -1; }

// The same position and name always give the same number (see the explosion death).
uint32_t SemillaMuerte(Bicho* bicho)
{
    const Vector3D& p = bicho->GetPosicion();
    int64_t n = static_cast<int64_t>(std::floor(19.0f * p.z + 13.0f * p.y + 3.0f * p.x + 0.5f));
    const char* nombre = bicho->GetNombre();
    if (nombre != nullptr && nombre[0] != '\0') {
        const int64_t c = static_cast<signed char>(nombre[0]);
        int64_t suma = 0;
        for (const char* q = nombre; *q != '\0'; ++q) {
            n += suma;
            suma += c;
        }
    }
    return static_cast<uint32_t>(n);
}

}  // namespace

bool MotorPeaton::SetEstado(int32_t nuevo)
{
    const RegistroEstado* fila = GetRegistroEstado(nuevo);
    if (fila == nullptr) return false;
    estadoPeaton = nuevo;
    if (fila->actividad != ACT_SIN_CAMBIO) actividad = fila->actividad;
    if (fila->tieneManejador) {
        flags |= PEATON_CON_PASO;
    } else {
        flags &= ~PEATON_CON_PASO;
    }
    return true;
}

void MotorPeaton::PonEstadoNormal()
{
    SetEstado(EP_NORMAL);
    // Each activity at rest asks for its own idle: the gait's, or the static posture's.
    switch (actividad) {
    case ACT_LIBRE:
        PideAnimacionReposo();
        movimientoLibre = 1;
        indicadorPuerta = 0;
        break;
    case ACT_MONTADO:
        PideAnimacionReposo();
        movimientoLibre = 0;
        break;
    case ACT_DE_LADO:
        peticion.PonGiro(0, 0);
        if (bicho != nullptr) bicho->PosePonModo(0);
        peticion.PonBase(0);
        peticion.PonCapa2(8);
        movimientoLibre = 1;
        break;
    case ACT_BUCEO:
        peticion.PonGiro(0, 0);
        if (bicho != nullptr) bicho->PosePonModo(0);
        peticion.PonCapa2(0);
        if (tipoBuceo == 1) peticion.PonBase(9);
        movimientoLibre = 0;
        break;
    case ACT_POSTURA_ESTATICA:
        PideReposoSentado();
        movimientoLibre = 0;
        break;
    default: break;
    }
    // Only a character at rest on foot gives way to a touching companion.
    if (actividad == ACT_LIBRE || actividad == ACT_DE_LADO)
        puedeEsperar = 1;
    else if (actividad == ACT_BUCEO || actividad == ACT_POSTURA_ESTATICA || actividad == ACT_MONTADO)
        puedeEsperar = 0;
    corriendo = 0;
    giroActual = 0;
    velocidad = Punto2D{};
    velocidadVertical = 0.0f;
}

void MotorPeaton::PonEstadoFinalizando()
{
    SetEstado(EP_FINALIZANDO);
    estado = MOV_TERMINADO;
    velocidadVertical = 0.0f;
}

void MotorPeaton::PonPausado()
{
    SetEstado(EP_PAUSADO);
    movimientoLibre = 0;
}

void MotorPeaton::PonEstadoMuerto()
{
    SetEstado(EP_MUERTO);
    movimientoLibre = 0;
    inmovilizadoFijo = 1;
}

void MotorPeaton::PonCadaverCayendo()
{
    SetEstado(EP_CADAVER_CAYENDO);
    QuedaCaido();
    inmovilizadoFijo = 1;
}

// The body lies helpless: immobilised, fallen, with no free movement.
void MotorPeaton::QuedaCaido()
{
    inmovilizado = 1;
    flags |= PEATON_CAIDO;
    movimientoLibre = 0;
}

// A death played as the motor's own one-shot, held one tick past its last frame; then the body
// lies helpless.
void MotorPeaton::EmpiezaAnimacionMuerte(int32_t animacion)
{
    animacionMuerte = animacion;
    cuentaAnimacion = bicho->GetFramesAnimacion(animacionMuerte) + 1;
    PonAnimacionMotor(animacionMuerte, 0);
    QuedaCaido();
}

void MotorPeaton::PonMuertoDesplazado()
{
    SetEstado(EP_MUERTO_DESPLAZADO);
    QuedaCaido();
}

void MotorPeaton::PonMuereExplosion()
{
    SetEstado(EP_MUERE_EXPLOSION);
    if (bicho == nullptr) return;
    const uint32_t variante = SemillaMuerte(bicho) % static_cast<uint32_t>(variantesMuerte + 1);
    static_assert(ANIM_EXPLOSION_1 == ANIM_EXPLOSION_0 + 1 && ANIM_EXPLOSION_3 == ANIM_EXPLOSION_0 + 3);
    EmpiezaAnimacionMuerte(ANIM_EXPLOSION_0 + static_cast<int32_t>(variante));
}

void MotorPeaton::PonMuereSitio()
{
    SetEstado(EP_MUERE_SITIO);
    if (bicho == nullptr) return;
    EmpiezaAnimacionMuerte(ANIM_EXPLOSION_0);
}

void MotorPeaton::PonMuereEmpujado()
{
    SetEstado(EP_MUERE_EMPUJADO);
    QuedaCaido();
    velocidadVertical = -1.0f;
}

void MotorPeaton::PonMuertoEnAgua()
{
    SetEstado(EP_MUERTO_AGUA);
    if (bicho != nullptr) bicho->QuitaPosAnimForzada();
    velocidadGiro = 2 * GRADO_BINARIO;
    QuedaCaido();
    velocidadVertical = 0.0f;
}

void MotorPeaton::PonCambiandoPostura()
{
    SetEstado(EP_CAMBIANDO_POSTURA);
    movimientoLibre = 0;
}

void MotorPeaton::EmpiezaCaida()
{
    SetEstado(EP_CAYENDO);
    tipoEspecial = 1;
    caidaDeCabeza = 0;
    aterrizajeIniciado = 0;
    peticion.PonCapa2(0);
    if (bicho == nullptr) return;
    bicho->SetEstadoFisico(FST_CAYENDO);
    zInicioCaida = bicho->GetPosicion().z;
}

void MotorPeaton::PonSaltandoPrecipicio()
{
    SetEstado(EP_SALTANDO_PRECIPICIO);
    if (bicho == nullptr) return;
    bicho->SetEstadoFisico(FST_CAYENDO);
    tipoEspecial = 7;
    const int32_t salto =
        TerrenoDe(poligonoAterrizaje) == TERRENO_AGUA ? ANIM_SALTAR_PRECIPICIO_AGUA : ANIM_SALTAR_PRECIPICIO_TIERRA;
    PonAnimacionMotor(salto, 0);
    cuentaAnimacion = std::max(bicho->GetFramesAnimacion(salto), 10);
    framesSalto = cuentaAnimacion;
    const Vector3D& p = bicho->GetPosicion();
    const float dx = puntoAterrizajeSalto.x - p.x;
    const float dy = puntoAterrizajeSalto.y - p.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float rumbo = static_cast<float>(static_cast<int32_t>(bicho->GetAngulo())) * RADIANES_POR_UNIDAD;
    const float pasos = static_cast<float>(cuentaAnimacion + 1);
    pasoSalto = Punto2D{d * std::cos(rumbo) / pasos, d * std::sin(rumbo) / pasos};
    if (factorDeriva != 0.0f) {
        derivaSalto = Punto2D{-factorDeriva * pasoSalto.x, -factorDeriva * pasoSalto.y};
    } else {
        derivaSalto = Punto2D{};
    }
    factorDeriva = 0.0f;
    zInicioSalto = p.z;
    const float t = std::min(std::fabs(p.z - puntoAterrizajeSalto.z), 23.5f);
    coefSaltoB = (std::sqrt((t + 2.5f) * 0.4f) + 1.0f) * 5.0f;
    coefSaltoA = -t - coefSaltoB;
}

void MotorPeaton::EntraZambullida(int32_t estadoZambullida)
{
    SetEstado(estadoZambullida);
    if (bicho == nullptr) return;
    if (VolumenColision* volumen = bicho->GetVolumenColision()) volumen->altura = alturaNormal;
    bicho->SetVolSeleccionRect(10.0f, alturaNormal);
    velocidad = Punto2D{};
    zambullidaAgachado = modoSuelo == SUELO_AGACHADO ? 1 : 0;
    const bool deCabeza = estadoZambullida != EP_AGUA_ZAMBULLIDA_3;
    if (deCabeza) peticion.PonCapa2(0);
    if (modoSuelo == SUELO_AGACHADO) {
        // The crawling dive: its own count; its animation comes with the swimming family.
        peticion.PonBase(8);
        cuentaAnimacion = deCabeza ? 60 : 20;
        marcaCuenta = -1;
    } else if (deCabeza && bicho->TieneAnimacion(ANIM_DE_CABEZA)) {
        cuentaAnimacion = bicho->GetFramesAnimacion(ANIM_DE_CABEZA);
        if (cuentaAnimacion == 1) cuentaAnimacion = 2;
        PonAnimacionMotor(ANIM_DE_CABEZA, 0);
        marcaCuenta = cuentaAnimacion - bicho->GetFrameEventoAnimacion(ANIM_DE_CABEZA, "CAMBIO_POS_DESTINO");
    } else {
        cuentaAnimacion = 2;
        marcaCuenta = 1;
    }
    if (cuentaAnimacion % 2 != 0) ++cuentaAnimacion;
    ticksDeslizamiento = cuentaAnimacion / 2;
    // The horizontal step: the distance to the reference point (50 units for the first head-first
    // dive) covered along the heading in half the count.
    float distancia = 50.0f;
    if (estadoZambullida != EP_AGUA_ZAMBULLIDA) {
        const float dx = posReferencia.x - destino.destino.x;
        const float dy = posReferencia.y - destino.destino.y;
        distancia = std::sqrt(dx * dx + dy * dy);
    }
    const float rumbo = static_cast<float>(static_cast<int32_t>(bicho->GetAngulo())) * RADIANES_POR_UNIDAD;
    const float ticks = static_cast<float>(std::max(ticksDeslizamiento, 1));
    pasoSalto = Punto2D{distancia * std::cos(rumbo) / ticks, distancia * std::sin(rumbo) / ticks};
    bicho->SetEstadoFisico(FST_NADANDO);
    modoSuelo = SUELO_AGUA;
}

void MotorPeaton::PonAnimacionMotor(int32_t animacion, int32_t cuenta)
{
    if (cuenta > 0) {
        cuentaAnimacion = cuenta;
    } else if (cuenta < 0) {
        cuentaAnimacion = bicho != nullptr ? bicho->GetFramesAnimacion(animacion) : 1;
    }
    // A helpless character is asked for nothing, so its current one-shot stays what it was.
    if (inmovilizado) return;
    peticion.PideUnaVez(animacion);
    animacionActual = animacion;
}

void MotorPeaton::QuitaAnimacionMotor()
{
    if (inmovilizado) return;
    peticion.CancelaUnaVez();
    animacionActual = -1;
}

void MotorPeaton::FinalizaMovimiento()
{
    estado = MOV_BLOQUEADO;
    SetBloqueo(false);
    peticion.PonGiro(0, 0);
    if (bicho != nullptr) bicho->PosePonModo(0);
    peticion.PonCapa2(0);
    QuitaAnimacionMotor();
    TerminaActividad();
    // Ending a climb on the floor marks the move finished; a refusal still answers refused.
    estado = MOV_BLOQUEADO;
    SetEstado(TablaEstadosPeaton[estadoPeaton].estadoAbortar);
}

void MotorPeaton::FinalizaMovimientoSiPuede()
{
    if (FlagsEstado() & EPF_FIN_DIFERIDO) {
        finPendiente = 1;
        return;
    }
    FinalizaMovimiento();
}

void MotorPeaton::SalDeEstado()
{
    SalDeEstadoEscala();
    SalDeEstadoGarfio();
    SalDeEstadoFachada();
    SalDeEstadoPoste();
    // Each family finishes its own transition states at once; the landing is finished here.
    if (estadoPeaton == EP_ATERRIZANDO) {
        QuitaAnimacionMotor();
        SetEstado(EP_FINALIZANDO);
        velocidadVertical = 0.0f;
        estado = MOV_TERMINADO;
        actividad = ACT_LIBRE;
    }
    // Taking hold of the gutter ends as when its count runs out.
    if (estadoPeaton == EP_CANALON_ENGANCHANDO) {
        cuentaAnimacion = 1;
        PasoCanalonEnganchando();
    }
}

void MotorPeaton::CaeIndefenso()
{
    switch (actividad) {
    case ACT_LIBRE: {
        const bool nadando = modoSuelo == SUELO_AGUA;
        if (nadando && GetDificultadDatos() != 0) {
            PonMuertoEnAgua();
        } else {
            PonCadaverCayendo();
        }
        if (nadando && bicho != nullptr) bicho->SetModoModelo3D(7);
        break;
    }
    case ACT_DE_LADO:
    case ACT_APOSTADO:
    case ACT_PARED:
    case ACT_POSTURA_ESTATICA:
    case ACT_SUJETANDO_GANCHO: PonCadaverCayendo(); break;
    // The wounded falls from cables, the gutter, poles and facades belong to their families,
    // which start them once built.
    case ACT_ESCALA:
    case ACT_GARFIO: CaeHeridoDeEscala(); break;
    case ACT_FACHADA: CaeHeridoDeFachada(); break;
    case ACT_PALO: EntraCaeHerido(EP_CAE_HERIDO_POSTE_T1); break;
    case ACT_BARRA:
        caidoDeApoyo = 1;
        if (cableEnUso != nullptr && bicho != nullptr) cableEnUso->QuitaBicho(bicho);
        cableEnUso = nullptr;
        EntraCaeHerido(EP_CAE_HERIDO_CABLE_T1);
        break;
    case ACT_CANALON:
        // Straight into the falling part of the wounded fall from a cable.
        SetEstado(EP_CAE_HERIDO_CABLE_T2);
        PonAnimacionMotor(ANIM_CABLE_CAERSE_HERIDO_T2, -1);
        caidoDeApoyo = 1;
        break;
    default:
        PonCadaverCayendo();
        SetEstado(EP_MUERTO);
        movimientoLibre = 0;
        inmovilizadoFijo = 1;
        estado = MOV_TERMINADO;
        break;
    }
}

// ---- Per-tick handlers -------------------------------------------------------------------------
// A family that is not built yet keeps its handlers here, doing nothing; a built family defines
// its own and empties its line below.
#define PASO_SIN_FAMILIA(Paso)                                                                                         \
    void MotorPeaton::Paso() {}
#define PASO_FAM_MARCHA(Paso)
#define PASO_FAM_FRENADA(Paso)
#define PASO_FAM_PASO_MAPA(Paso)
#define PASO_FAM_SEPARACION(Paso)
#define PASO_FAM_BUCEO(Paso)
#define PASO_FAM_SALTOS(Paso)
#define PASO_FAM_MUERTE(Paso)
#define PASO_FAM_OBJETOS(Paso)
#define PASO_FAM_FACHADA(Paso)
#define PASO_FAM_ESCALA(Paso)
#define PASO_FAM_PALO(Paso)
#define PASO_FAM_CABLE(Paso)
#define PASO_FAM_VENTANA(Paso)
#define PASO_FAM_PRECIPICIO(Paso)
#define PASO_FAM_NATACION(Paso)
#define PASO_FAM_GARFIO(Paso)
#define PASO_FAM_PUERTA(Paso)
#define PASO_FAM_PAD(Paso)
#define PASO_FAM_TRAMPOLIN(Paso)
#define PASO_FAM_GANCHO(Paso)
#define PASO_FAM_POSTURA(Paso)
#define PASO_FAM_GIRO(Paso)
#define ESTADO_PEATON(Estado, Actividad, Flags, Abortar)
#define ESTADO_PEATON_PASO(Estado, Paso, Actividad, Flags, Abortar, Familia) PASO_##Familia(Paso)
#include "Juego/Motores/Peaton/EstadosPeaton.inc"
#undef ESTADO_PEATON_PASO
#undef ESTADO_PEATON
