#include "Juego/Motores/Peaton/MotorPeaton.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "data/NodoDatos.h"

const int32_t AnimacionesPeaton[NUM_ANIMACIONES_PEATON] = {
    ANIM_EXPLOSION_0,
    ANIM_EXPLOSION_1,
    ANIM_EXPLOSION_2,
    ANIM_EXPLOSION_3,
    ANIM_MUERTO,
    ANIM_TIRAR_CABEZA_T1,
    ANIM_TIRAR_CABEZA_T2,
    ANIM_DE_CABEZA,
    ANIM_CAIDA_DE_CABEZA,
    ANIM_CAER_BARRA_DE_CABEZA,
    ANIM_CAIDA_GRANDE,
    ANIM_ESCALA_CAERSE_HERIDO_T1,
    ANIM_ESCALA_CAERSE_HERIDO_T2,
    ANIM_ESCALA_CAERSE_HERIDO_T3,
    ANIM_ESCALA_MUERTO_QUIETO,
    ANIM_POSTE_CAERSE_HERIDO_T1,
    ANIM_POSTE_CAERSE_HERIDO_T2,
    ANIM_POSTE_CAERSE_HERIDO_T3,
    ANIM_POSTE_MUERTO_QUIETO,
    ANIM_CABLE_CAERSE_HERIDO_T1,
    ANIM_CABLE_CAERSE_HERIDO_T2,
    ANIM_CABLE_CAERSE_HERIDO_T3,
    ANIM_FACHADA_CAERSE_HERIDO_T1,
    ANIM_FACHADA_CAERSE_HERIDO_T2,
    ANIM_FACHADA_CAERSE_HERIDO_T3,
    ANIM_FACHADA_HERIDO,
    ANIM_SALTO_BARANDA_T1,
    ANIM_SALTO_BARANDA_T2,
    ANIM_SALTO_BARANDA_T3,
    ANIM_SALTO_BARANDA_T4,
    ANIM_ENCARAMARSE,
    ANIM_ENCARAMARSE_EN_TIERRA,
    ANIM_SALTITO,
    ANIM_SALTITO_EN_TIERRA,
    ANIM_SALTAR_PRECIPICIO_TIERRA,
    ANIM_SALTAR_PRECIPICIO_AGUA,
    ANIM_CORRER_FRENADA,
    ANIM_COMIENZA_ANDAR_GIRO_180_IZQ,
    ANIM_COMIENZA_ANDAR_GIRO_90_IZQ,
    ANIM_COMIENZA_ANDAR_GIRO_180_DRH,
    ANIM_COMIENZA_ANDAR_GIRO_90_DRH,
    ANIM_QUIETO_GIRO_180_IZQ,
    ANIM_QUIETO_GIRO_90_IZQ,
    ANIM_QUIETO_GIRO_180_DRH,
    ANIM_QUIETO_GIRO_90_DRH,
    ANIM_ARRASTRARSE_GIRO_180_IZQ,
    ANIM_ARRASTRARSE_GIRO_90_IZQ,
    ANIM_ARRASTRARSE_GIRO_180_DRH,
    ANIM_ARRASTRARSE_GIRO_90_DRH,
    ANIM_CORRER_GIRO_IZQ,
    ANIM_CORRER_GIRO_DRH,
    ANIM_CORRER_AGUA,
    ANIM_ANDAR_SIGILO,
    ANIM_QUIETO_SIGILO,
    ANIM_SUBIR_ESCALERAS,
    ANIM_BAJAR_ESCALERAS,
    ANIM_CORRER_SUBIR_ESCALERAS,
    ANIM_CORRER_BAJAR_ESCALERAS,
    ANIM_BUCEANDO_PARAR,
    ANIM_NADAR_A_QUIETO_NADAR,
    ANIM_QUIETO_NADAR_A_NADAR,
    ANIM_QUIETO_NADAR,
    ANIM_NADAR_LENTO,
    ANIM_INC_MURO_DESDE_ABAJO,
    ANIM_INC_MURO_DESDE_ARRIBA,
    ANIM_SAL_MURO_POR_ABAJO,
    ANIM_SAL_MURO_POR_ARRIBA,
    ANIM_SAL_MURO_POR_VALLA,
    ANIM_SUBIR_MURO,
    ANIM_BAJAR_MURO,
    ANIM_INC_ESCALA_POR_VALLA,
    ANIM_SAL_ESCALA_POR_VALLA,
    ANIM_SUBIR_ESCALA,
    ANIM_BAJAR_ESCALA,
    ANIM_INC_ESCALA_DESDE_ABAJO,
    ANIM_INC_ESCALA_DESDE_ARRIBA,
    ANIM_SAL_ESCALA_POR_ABAJO,
    ANIM_SAL_ESCALA_POR_ARRIBA,
    ANIM_COLARSE_VENTANA_T1,
    ANIM_COLARSE_VENTANA_T2,
    ANIM_SALTA_VENTANA_IMPULSO,
    ANIM_SALTO_VENTANA_T1,
    ANIM_SALTO_VENTANA_T2,
    ANIM_PASAR_VENTANA_A_FACHADA_T1,
    ANIM_PASAR_VENTANA_A_FACHADA_T2,
    ANIM_COLARSE_VENTANA_DESDE_FCHD_T1,
    ANIM_SALIR_VENTANA_A_ESCALA_T1,
    ANIM_SALIR_VENTANA_A_ESCALA_T2,
    ANIM_FACHADA_MUEVE_LATERAL_DERECHA,
    ANIM_FACHADA_MUEVE_LATERAL_IZQUIERDA,
    ANIM_FACHADA_MUEVE_ARRIBA,
    ANIM_FACHADA_MUEVE_ABAJO,
    ANIM_FACHADA_PEGARSE,
    ANIM_FACHADA_PEGARSE_POR_ARRIBA,
    ANIM_FACHADA_QUIETO_EN_FACHADA,
    ANIM_FACHADA_CAMBIO_FACHADA_DRH,
    ANIM_FACHADA_CAMBIO_FACHADA_IZQ,
    ANIM_FACHADA_CAMBIO_FACHADA2_DRH,
    ANIM_FACHADA_CAMBIO_FACHADA2_IZQ,
    ANIM_FACHADA_ENCARAMARSE_A_VALLA,
    ANIM_FACHADA_SALIR_POR_ARRIBA,
    ANIM_FACHADA_SAL_POR_ARRIBA_PEQUE,
    ANIM_FACHADA_PEGAR_POR_VALLA,
    ANIM_FACHADA_SALTAR_T1,
    ANIM_FACHADA_SALTAR_T2,
    ANIM_FACHADA_SALTAR_T3,
    ANIM_COLGARSE_BARRA,
    ANIM_PARAR_EN_BARRA,
    ANIM_SAL_PALO_POR_ARRIBA,
    ANIM_SAL_DE_BARRA_A_POSTE,
    ANIM_EMPIEZA_SUBIR_PALO,
    ANIM_TERMINA_BAJAR_PALO,
    ANIM_BAJAR_GARFIO,
    ANIM_INC_GARFIO_DESDE_ABAJO,
    ANIM_INC_GARFIO_DESDE_ARRIBA,
    ANIM_QUIETO_EN_GARFIO,
    ANIM_SAL_GARFIO_POR_ABAJO,
    ANIM_SAL_GARFIO_POR_ARRIBA,
    ANIM_SUBIR_GARFIO,
    ANIM_INC_GARFIO_POR_VALLA,
    ANIM_SAL_GARFIO_POR_VALLA,
    ANIM_DERRIBAR_PUERTA,
    ANIM_DERRIBAR_PUERTA_T1,
    ANIM_DERRIBAR_PUERTA_T2,
    ANIM_CAER_TROPEZADO_CABLE,
};

namespace {

std::string s_error;

// A capability bit and the animations that must all be present for it.
struct CapacidadAnimacion {
    uint32_t bit;
    int32_t animaciones[7];
    int32_t cuenta;
};

const CapacidadAnimacion CapacidadesAnimacionPeaton[] = {
    {CAP_SUBIR_ESCALERAS, {ANIM_SUBIR_ESCALERAS}, 1},
    {CAP_BAJAR_ESCALERAS, {ANIM_BAJAR_ESCALERAS}, 1},
    {CAP_CORRER_SUBIR_ESCALERAS, {ANIM_CORRER_SUBIR_ESCALERAS}, 1},
    {CAP_CORRER_BAJAR_ESCALERAS, {ANIM_CORRER_BAJAR_ESCALERAS}, 1},
    {CAP_MURO,
     {ANIM_INC_MURO_DESDE_ABAJO, ANIM_INC_MURO_DESDE_ARRIBA, ANIM_SAL_MURO_POR_ABAJO, ANIM_SAL_MURO_POR_ARRIBA,
      ANIM_SAL_MURO_POR_VALLA, ANIM_SUBIR_MURO, ANIM_BAJAR_MURO},
     7},
    {CAP_COMIENZA_ANDAR_GIRO,
     {ANIM_COMIENZA_ANDAR_GIRO_180_IZQ, ANIM_COMIENZA_ANDAR_GIRO_90_IZQ, ANIM_COMIENZA_ANDAR_GIRO_180_DRH,
      ANIM_COMIENZA_ANDAR_GIRO_90_DRH},
     4},
    {CAP_QUIETO_GIRO,
     {ANIM_QUIETO_GIRO_180_IZQ, ANIM_QUIETO_GIRO_90_IZQ, ANIM_QUIETO_GIRO_180_DRH, ANIM_QUIETO_GIRO_90_DRH},
     4},
    {CAP_CORRER_GIRO, {ANIM_CORRER_GIRO_IZQ, ANIM_CORRER_GIRO_DRH}, 2},
    {CAP_ESCALA, {ANIM_SUBIR_ESCALA, ANIM_BAJAR_ESCALA}, 2},
    {CAP_CORRER_FRENADA, {ANIM_CORRER_FRENADA}, 1},
    {CAP_ARRASTRARSE_GIRO,
     {ANIM_ARRASTRARSE_GIRO_180_IZQ, ANIM_ARRASTRARSE_GIRO_90_IZQ, ANIM_ARRASTRARSE_GIRO_180_DRH,
      ANIM_ARRASTRARSE_GIRO_90_DRH},
     4},
    {CAP_FACHADA_ENCARAMARSE_A_VALLA, {ANIM_FACHADA_ENCARAMARSE_A_VALLA}, 1},
    {CAP_FACHADA_PEGAR_POR_VALLA, {ANIM_FACHADA_PEGAR_POR_VALLA}, 1},
    {CAP_FACHADA_SALIR_POR_ARRIBA, {ANIM_FACHADA_SALIR_POR_ARRIBA}, 1},
};

bool TieneTodas(Bicho* bicho, const int32_t* animaciones, int32_t cuenta)
{
    for (int32_t i = 0; i < cuenta; ++i)
        if (!bicho->TieneAnimacion(animaciones[i])) return false;
    return true;
}

// Degrees to a binary angle, truncated toward zero.
uint32_t GradosABinario(float grados) { return static_cast<uint32_t>(double(grados) * (4294967296.0 / 360.0)); }

// A number that the same position and name always give: the rounded weighted sum of the
// coordinates plus the first letter times 0 + 1 + ... + (length - 1).
int64_t SemillaBicho(Bicho* bicho)
{
    const Vector3D& p = bicho->GetPosicion();
    int64_t s = static_cast<int64_t>(std::floor(19.0f * p.z + 13.0f * p.y + 3.0f * p.x + 0.5f));
    const char* nombre = bicho->GetNombre();
    const size_t largo = nombre != nullptr ? std::strlen(nombre) : 0;
    if (largo > 0) {
        const int64_t c = static_cast<signed char>(nombre[0]);
        s += c * static_cast<int64_t>(largo) * static_cast<int64_t>(largo - 1) / 2;
    }
    return s;
}

void Falla(Bicho* bicho, const std::string& texto)
{
    s_error = std::string("MotorPeaton de ") + (bicho != nullptr ? bicho->GetNombre() : "?") + ": " + texto;
}

}  // namespace

uint32_t DiferenciaAngulos(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    if (d == INT32_MIN) return 0x7fffffffu;
    return static_cast<uint32_t>(d < 0 ? -d : d);
}

const char* GetErrorMotorPeaton() { return s_error.c_str(); }

MotorPeaton::MotorPeaton() = default;

MotorPeaton::~MotorPeaton()
{
    if (configurado) {
        VaciaListas();
        Motor::Libera();
    }
    VaciaListas();
    peticion.Limpia();
}

void MotorPeaton::VaciaListas()
{
    puntosRuta.VaciaLiberando();
    puntos.VaciaLiberando();
}

int32_t MotorPeaton::Libera()
{
    if (!configurado) return 0;
    VaciaListas();
    QuitaLineaPlomada();
    return Motor::Libera();
}

void MotorPeaton::ReiniciaEstado()
{
    VaciaListas();
    ReiniciaTick();
    ReiniciaMarcha();
    velAngularMax = VEL_ANGULAR_MAX_DEFECTO;
    aceleracionAngular = ACEL_ANGULAR_DEFECTO;
    velocidadConfigurada = 5.0f;
    aceleracion = 0.1f;
    comienzaAgachado = 0;
    encaraEscalas = 1;
    tipoTorsion = TORSION_NINGUNA;
    torsiones[0] = torsiones[1] = BloqueTorsion{};
    estadoPeaton = estadoPausado = EP_NORMAL;
    actividad = ACT_SIN_CAMBIO;
    estadoFisicoDestino = FST_ANDANDO;
    finPendiente = inmovilizado = inmovilizadoFijo = 0;
    movimientoLibre = permiteMovimientoLibre = 1;
    cuentaAnimacion = 0;
    animacionMuerte = animacionActual = -1;
    variantesMuerte = modoSuelo = tipoBuceo = indicePostura = 0;
    alturaPostura = desplazamientoPostura = alturaNormal = 0.0f;
    velocidadAnimacion = 1.0f;
    corriendo = aBordo = emergido = esperaCompanero = bloqueo1 = bloqueo2 = controlPedido = 0;
    indicadorPuerta = caidoDeApoyo = zambullidaAgachado = 0;
    zInicioBuceo = distanciaBuceo = velocidadManualRetroceso = 0.0f;
    primerTickBuceo = flotandoBuceo = zambullidaDeCabeza = 0;
    temporizadorBurbujas = 0;
    capacidades = 0;
    tieneSigilo = tieneNadoQuieto = tieneNadoLento = tieneGiroCarrera = 0;
    destino = Desplazamiento{};
    ReiniciaFachada();
    aceleracionMarcha = 0.0f;
    entradaPad = primerGiroPad = recienTransferido = 0;
    anguloDestino = giroActual = anguloExtra = 0;
    pasoGiroMontado = 0;
    ladoPasoLateral = apuntandoDesdePoste = 0;
    puntoGiroMontado = Vector3D{};
    velocidadGiro = 15 * GRADO_BINARIO;
    velocidad = Punto2D{};
    velocidadVertical = velocidadMarcha = 0.0f;
    posReferencia = puntoAterrizajeSalto = Vector3D{};
    poligonoAterrizaje = nullptr;
    tipoEspecial = framesSalto = marcaCuenta = ticksDeslizamiento = 0;
    pasoSalto = derivaSalto = Punto2D{};
    factorDeriva = zInicioSalto = coefSaltoA = coefSaltoB = 0.0f;
    caidaDeCabeza = aterrizajeIniciado = 0;
    tramoPrecipicio = nullptr;
    poligonoPuntoAterrizaje = nullptr;
    puntoInicioSalto = Vector3D{};
    alturaSalto = 0.0f;
    escenarioInicioCaida = -1;
    llegaAgachado = ladoBaranda = 0;
    puertaEnUso = nullptr;
    ventanaEnUso = nullptr;
    salidaVentanaAElemento = ventanaAEscala = haciaPrimerNodo = arranqueLento = 0;
    progresoVuelo = avanceVuelo = 0.0f;
    posApostado = Vector3D{};
    poligonoApostado = nullptr;
    animApostado = animApostadoFuera = -1;
    giroApostado = 0;
    tramoEscala = nullptr;
    salidaPorValla = 0;
    pasoEscala = 2.0f;
    alturaSalidaArriba = 0.0f;
    anguloSaltoValla = 0;
    tickSalto = 0;
    ladoPared = objetivoIzquierda = 0;
    proyeccionPared = direccionPared = separacionPared = Punto2D{};
    animSalto1 = animSalto2 = animApostadoSalida = animApostadoVuelta = -1;
    ladoApostado = 0;
    zInicioCaida = 0.0f;
    marcaInterfazPendiente = entrarAlEmerger = aguaProfunda = 0;
    escalaAgua = 0.0f;
    puntoEmerger = Vector3D{};
    poligonoEmerger = nullptr;
    escalaEnUso = garfioEnUso = bichoSeguido = nullptr;
    cableEnUso = nullptr;
    posteEnUso = nullptr;
    usaCablePoste = ordenDibujoFijado = entradaPad = 0;
    puntoPiePoste = posPoste = Vector3D{};
    solidoRodeado.Vacia();
    posOcupacion = Vector3D{};
    movimientoLibrePausado = 0;
    puntoParada = Vector3D{};
    poligonoParada = nullptr;
    direccionFrenada = Punto2D{};
    cuentaFrenada = 0;
    marcasMarcha[0] = marcasMarcha[1] = marcasMarcha[2] = encadenado = 0;
    controlManual = verticalManual = 0;
    modoBuceo = 0;
    numEmpujes = 0;
    ocupacionPorReenlazar = 0;
    tolerancia1 = tolerancia2 = 10.0f;
}

// ---- Configuration ---------------------------------------------------------------------------

bool MotorPeaton::LeeClaves(const NodoDatos* nodo)
{
    // Angles of a full turn or more, negative ones and values that are no number are refused:
    // they have no binary angle.
    struct ClaveAngulo {
        const char* clave;
        float defecto;
        uint32_t* destino;
    };
    const ClaveAngulo angulos[] = {{"VELANGULARMAX", 15.0f, &velAngularMax},
                                   {"ACELANGULAR", 5.0f, &aceleracionAngular}};
    for (const ClaveAngulo& c : angulos) {
        const float grados = nodo->GetFloat(c.clave, c.defecto);
        if (!(grados >= 0.0f && grados < 360.0f)) {
            Falla(bicho, std::string(c.clave) + " " + std::to_string(grados) + " fuera de rango (0 a 360)");
            return false;
        }
        *c.destino = GradosABinario(grados);
    }
    struct ClaveReal {
        const char* clave;
        float defecto;
        float* destino;
    };
    const ClaveReal reales[] = {{"VELMAX", 5.0f, &velocidadConfigurada}, {"ACEL", 0.1f, &aceleracion}};
    for (const ClaveReal& c : reales) {
        const float valor = nodo->GetFloat(c.clave, c.defecto);
        if (!(valor >= 0.0f && std::isfinite(valor))) {
            Falla(bicho, std::string(c.clave) + " " + std::to_string(valor) + " fuera de rango (0 o mas)");
            return false;
        }
        *c.destino = valor;
    }
    comienzaAgachado = nodo->GetInt("COMIENZAAGACHADO", 0) == 1 ? 1 : 0;
    encaraEscalas = nodo->GetBool("ENCARAESCALAS", true) ? 1 : 0;
    if (nodo->GetInt("ATRAVIESAALAMBRADAS", 0) == 1) flags |= PEATON_ATRAVIESA_ALAMBRADAS;
    return true;
}

bool MotorPeaton::LeeTorsion(const NodoDatos* nodo)
{
    char tipo[128];
    nodo->GetCadena("TIPO", tipo, sizeof tipo, "");
    if (std::strcmp(tipo, "MORSA") == 0) {
        tipoTorsion = TORSION_MORSA;
        LeeTorsionMorsa(nodo);
    } else if (std::strcmp(tipo, "COCODRILO") == 0) {
        tipoTorsion = TORSION_COCODRILO;
        LeeTorsionCocodrilo(nodo);
    } else {
        Falla(bicho, std::string("ANIMALES_TORSIONABLES TIPO \"") + tipo + "\" no es MORSA ni COCODRILO");
        return false;
    }
    return true;
}

int32_t MotorPeaton::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    ReiniciaEstado();
    if (Motor::Configura(nodo, dueno) != 0) {
        VaciaListas();
        Motor::Libera();
        Falla(dueno, "sin dueno");
        return 1;
    }
    const NodoDatos* torsion = nodo != nullptr ? nodo->GetHijo("ANIMALES_TORSIONABLES") : nullptr;
    bool bien = nodo == nullptr || LeeClaves(nodo);
    if (bien && torsion != nullptr) bien = LeeTorsion(torsion);
    if (bien && peticion.Inicializa(dueno) != 0) {
        Falla(dueno, "sin dueno");
        bien = false;
    }
    if (!bien) {
        configurado = 0;
        return 1;
    }
    velocidadMarcha = 0.0f;
    PasaAReposo();
    colisionActiva = MOTOR_SIN_COLISION;
    // Without the physical sound manager (no world yet, or none made) there is nothing to preload;
    // a manager that refuses a preload fails the configuration.
    if (!HaySonidoFisico()) return 0;
    for (const char* sonido : {"ZAMB", "SAHI", "NDR4", "BUZ1", "BUZ3"}) {
        if (PrecargaSonido(CodigoCuatroLetras(sonido)) != 0) {
            Falla(dueno, std::string("no se puede precargar el sonido ") + sonido);
            return 1;
        }
    }
    return 0;
}

// ---- Placement -----------------------------------------------------------------------------------

void MotorPeaton::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    giroActual = 0;
    destino.dx = destino.dy = 0.0f;
    destino.poligono = bicho->GetPoligono();
    destino.destino = bicho->GetPosicion();

    capacidades = 0;
    for (const CapacidadAnimacion& c : CapacidadesAnimacionPeaton)
        if (TieneTodas(bicho, c.animaciones, c.cuenta)) capacidades |= c.bit;
    tieneSigilo = bicho->TieneAnimacion(ANIM_ANDAR_SIGILO) ? 1 : 0;
    const int32_t nadoQuieto[] = {ANIM_QUIETO_NADAR, ANIM_NADAR_A_QUIETO_NADAR};
    tieneNadoQuieto = TieneTodas(bicho, nadoQuieto, 2) ? 1 : 0;
    tieneNadoLento = bicho->TieneAnimacion(ANIM_NADAR_LENTO) ? 1 : 0;
    const int32_t giroCarrera[] = {ANIM_CORRER_GIRO_IZQ, ANIM_CORRER_GIRO_DRH};
    tieneGiroCarrera = TieneTodas(bicho, giroCarrera, 2) ? 1 : 0;

    const int32_t explosiones[] = {ANIM_EXPLOSION_3, ANIM_EXPLOSION_2, ANIM_EXPLOSION_1, ANIM_EXPLOSION_0};
    for (int32_t i = 0; i < 4; ++i) {
        if (bicho->TieneAnimacion(explosiones[i])) {
            variantesMuerte = 3 - i;
            break;
        }
    }

    if (capacidades & CAP_COMIENZA_ANDAR_GIRO) {
        if (velAngularMax > VEL_ANGULAR_MAX_GIRO_ANDAR) velAngularMax = VEL_ANGULAR_MAX_GIRO_ANDAR;
        if (aceleracionAngular > GRADO_BINARIO) aceleracionAngular = GRADO_BINARIO;
    }
    peticion.Limpia();
    peticion.PonCapa2(0);
    if (const VolumenColision* volumen = bicho->GetVolumenColision()) alturaNormal = volumen->GetAltura();
    float factor = 1.0f;
    if (bicho->GetVelocidadAnimacion(factor)) velocidadAnimacion = factor;

    // The starting posture and medium; the idle that goes with them is sent at once.
    tipoBuceo = 0;
    if (comienzaAgachado) {
        indicePostura = FST_AGACHADO;
        estadoFisicoDestino = FST_AGACHADO;
        IniciaTransicionPostura();
        AplicaPostura();
        alturaPostura = 15.0f;
        desplazamientoPostura = -2.0f;
    } else {
        alturaPostura = 12.0f;
        desplazamientoPostura = 0.0f;
        ActualizaTipoSuelo();
    }
    PideAnimacionReposo();
    peticion.Aplica();
    peticion.Limpia();
    aBordo = bicho->GetPortador() != nullptr ? 1 : 0;
    if (bicho->GetEstadoFisico() == FST_EN_EXTERIOR_HABITACULO) actividad = ACT_MONTADO;
    temporizadorBurbujas = static_cast<uint32_t>(SemillaBicho(bicho)) % 76u;
}

void MotorPeaton::ActualizaDestinoRuta()
{
    if (!configurado || !ocupacionPorReenlazar) return;
    ocupacionPorReenlazar = 0;
    solidoRodeado.Vacia();
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (suelo == nullptr) return;
    for (int32_t i = 0; i < suelo->ocupantes.GetCuenta(); ++i) {
        const ReferenciaSolido* solido = suelo->ocupantes[i].get();
        if (solido != nullptr && solido->IsValida() && solido->GetPosicion() == posOcupacion) {
            solidoRodeado.Copia(*solido);
            return;
        }
    }
}

// ---- Per tick --------------------------------------------------------------------------------------

// ---- Simple queries ----------------------------------------------------------------------------

float MotorPeaton::GetModuloVelocidad() { return std::sqrt(velocidad.x * velocidad.x + velocidad.y * velocidad.y); }

uint32_t* MotorPeaton::GetAnguloDestino(uint32_t* salida)
{
    *salida = anguloDestino;
    return salida;
}

uint32_t* MotorPeaton::GetVelocidadAngularActual(uint32_t* salida)
{
    *salida = giroActual;
    return salida;
}

uint32_t* MotorPeaton::GetVelocidadAngular(uint32_t* salida)
{
    *salida = velocidadGiro;
    return salida;
}

bool MotorPeaton::IsOrientado()
{
    return bicho != nullptr && DiferenciaAngulos(anguloDestino, bicho->GetAngulo()) < 30 * GRADO_BINARIO;
}

bool MotorPeaton::IsCorriendoEnTierra()
{
    return corriendo && actividad == ACT_LIBRE && modoSuelo == SUELO_TIERRA && estado == MOV_EN_CURSO;
}

bool MotorPeaton::IsCorriendoEnAgua()
{
    return corriendo && actividad == ACT_LIBRE && modoSuelo == SUELO_AGUA && estado == MOV_EN_CURSO;
}

int32_t MotorPeaton::AnulaAnguloExtra()
{
    anguloExtra = 0;
    return 0;
}

bool MotorPeaton::IsPuedeSerInterrumpido()
{
    // A posture transition answers from the posture being taken, which the posture family knows;
    // until it is built the row answers.
    return (FlagsEstado() & EPF_PUEDE_SER_INTERRUMPIDO) != 0;
}

bool MotorPeaton::IsAnimacionLibre()
{
    if (FlagsEstado() & EPF_ANIMACION_LIBRE) return true;
    // Otherwise free when the owner's animator plays no main animation.
    const Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr;
    return animador != nullptr && animador->GetAnimacionActual() == -1;
}
