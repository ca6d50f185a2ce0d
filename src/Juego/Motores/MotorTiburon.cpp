// The shark's motor: configuration, requests, the per-tick swim by sub-state, the turn and 3D
// steps, and the five-part bending. The save block is in MotorTiburonGraba.cpp.
#include "Juego/Motores/MotorTiburon.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Motores/MotorVehiculo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "base/CListaProtegida.h"
#include "data/NodoDatos.h"

namespace {

// 4.5 degrees as a binary angle: the turning rate of every go-to, and how close to the target
// heading a turn snaps to it.
constexpr uint32_t GIRO_TIBURON = 53687091u;
// A torsion within this of its target (1 degree in radians) snaps to it.
constexpr float TORSION_EXACTA = 0.017453292f;

float GradosARadianes(float grados)
{
    constexpr float pi = 3.14159265f;
    constexpr float inverso = 1.0f / 180.0f;
    return grados * pi * inverso;
}

float Distancia(const Vector3D& a, const Vector3D& b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

uint32_t RangoContacto(const Bicho* b) { return static_cast<uint32_t>(b->GetTipoColision()); }

// Whether `desde` -> `hasta` went past `meta` along one axis.
bool Pasado(float desde, float hasta, float meta) { return (meta - hasta) * (meta - desde) < 0.0f; }

const char* const kClavesTorsion[3][NUM_TORSIONES_TIBURON] = {
    {"ACEL_TORSION_RAIZ", "ACEL_TORSION_CABEZA", "ACEL_TORSION_DORSAL", "ACEL_TORSION_ANTECOLA", "ACEL_TORSION_COLA"},
    {"MAX_TORSION_RAIZ", "MAX_TORSION_CABEZA", "MAX_TORSION_DORSAL", "MAX_TORSION_ANTECOLA", "MAX_TORSION_COLA"},
    {"MAX_VEL_ANG_TORSION_RAIZ", "MAX_VEL_ANG_TORSION_CABEZA", "MAX_VEL_ANG_TORSION_DORSAL",
     "MAX_VEL_ANG_TORSION_ANTECOLA", "MAX_VEL_ANG_TORSION_COLA"},
};

}  // namespace

MotorTiburon::MotorTiburon() { Resetea(); }

MotorTiburon::~MotorTiburon()
{
    Libera();
    desplazamiento.destino = Vector3D();
    desplazamiento.poligono = nullptr;
}

void MotorTiburon::Resetea()
{
    estadoTiburon = TIBURON_PARADO;
    PonMovimiento(false);
    inicio = finLibre = 1;
    velocidadVector = Punto2D();
    objetivo = Vector3D();
    pasoVertical = velocidad = alturaInicio = distanciaHorizontal = 0.0f;
    rumboObjetivo = velocidadAngular = 0;
    pasoGiro = 0;
    aceleracionAngular = GradosVehiculo(2.0);
    tramoObjetivo = nullptr;
    bichoEnColision = nullptr;
    aristaAlcanzada = 0;
    desplazamiento = Desplazamiento();
    for (int32_t i = 0; i < NUM_TORSIONES_TIBURON; ++i)
        torsionObjetivo[i] = torsion[i] = pasoTorsion[i] = maxTorsion[i] = saturacionTorsion[i] = 0.0f;
}

int32_t MotorTiburon::Libera()
{
    if (!configurado) return 0;
    return Motor::Libera();
}

int32_t MotorTiburon::Configura(const NodoDatos* nodo, Bicho* dueno)
{
    Libera();
    if (Motor::Configura(nodo, dueno) != 0) {
        Libera();
        return 1;
    }
    Resetea();
    colisionActiva = MOTOR_TIPO_TIBURON;
    if (peticion.Inicializa(bicho) != 0) {
        Libera();
        return 1;
    }
    float* destinos[3] = {pasoTorsion, maxTorsion, saturacionTorsion};
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t i = 0; i < NUM_TORSIONES_TIBURON; ++i)
            destinos[k][i] = GradosARadianes(nodo != nullptr ? nodo->GetFloat(kClavesTorsion[k][i], 0.0f) : 0.0f);
    return 0;
}

void MotorTiburon::EntraEstado(int32_t nuevo)
{
    switch (nuevo) {
    case TIBURON_PARADO:
    case TIBURON_BLOQUEADO:
        velocidadVector = Punto2D();
        velocidadAngular = GIRO_TIBURON;
        velocidad = 5.0f;
        pasoGiro = 0;
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        PonMovimiento(false);
        estado = nuevo == TIBURON_PARADO ? MOV_TERMINADO : MOV_BLOQUEADO;
        break;
    case TIBURON_INMOVIL:
    case TIBURON_LLEGADO:
        PonMovimiento(false);
        estado = MOV_TERMINADO;
        break;
    case TIBURON_GIRA_LIBRE:
    case TIBURON_GIRA_ARISTA:
        if (bicho != nullptr) {
            desplazamiento.destino = bicho->GetPosicion();
            desplazamiento.poligono = bicho->GetPoligono();
        }
        PonMovimiento(true);
        estado = MOV_EN_CURSO;
        break;
    case TIBURON_GIRA:
    case TIBURON_LIBRE:
    case TIBURON_ARISTA:
        PonMovimiento(true);
        estado = MOV_EN_CURSO;
        break;
    default: break;
    }
    estadoTiburon = nuevo;
}

// ---- Requests ------------------------------------------------------------------------------------------

void MotorTiburon::Arranca(const PosMundo* destino, float velocidadNueva, int32_t subestado)
{
    const Vector3D p = bicho->GetPosicion();
    SetVelocidad(velocidadNueva);
    SetVelocidadAngular(GIRO_TIBURON);
    desplazamiento.destino = p;
    desplazamiento.poligono = bicho->GetPoligono();
    objetivo = Vector3D{destino->x, destino->y, destino->z};
    inicio = 1;
    alturaInicio = p.z;
    const float dx = objetivo.x - p.x, dy = objetivo.y - p.y, dz = objetivo.z - p.z;
    const float d = std::sqrt(dx * dx + dy * dy);
    distanciaHorizontal = d > 0.1f ? d : 0.1f;
    rumboObjetivo = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    peticion.PonCapa2(ANIM_TIBURON_NADA);
    EntraEstado(subestado);
    // The root bends by the climb angle.
    torsionObjetivo[TORSION_RAIZ] = std::atan2(dz / distanciaHorizontal, 1.0f);
}

void MotorTiburon::IrAPosicion3D(const PosMundo* destino, float velocidadNueva, uint32_t)
{
    if (IsInmovilizado() || destino == nullptr || bicho == nullptr) return;
    const Vector3D meta{destino->x, destino->y, destino->z};
    const Vector3D p = bicho->GetPosicion();
    const float dx = meta.x - p.x, dy = meta.y - p.y, dz = meta.z - p.z;
    if (dx * dx + dy * dy + dz * dz < 4.0f) {
        EntraEstado(TIBURON_LLEGADO);
        return;
    }
    Arranca(destino, velocidadNueva, TIBURON_LIBRE);
}

void MotorTiburon::SigueCamino3D(const PosMundo* destino, TramoPoligono* tramo, float velocidadNueva, uint32_t)
{
    if (IsInmovilizado() || bicho == nullptr) return;
    if (destino == nullptr || tramo == nullptr || tramo->poligono != bicho->GetPoligono()) {
        EntraEstado(TIBURON_BLOQUEADO);
        return;
    }
    tramoObjetivo = tramo;
    objetivo = Vector3D{destino->x, destino->y, destino->z};
    if (Distancia(objetivo, bicho->GetPosicion()) >= 2.0f) {
        Arranca(destino, velocidadNueva, TIBURON_ARISTA);
        return;
    }
    // Close to the edge: straight over it.
    PoligonoMapa* mas = tramo->vecino;
    desplazamiento.destino = objetivo;
    if (mas != nullptr) mas->AcercaAlCentro(desplazamiento.destino.x, desplazamiento.destino.y);
    desplazamiento.poligono = mas;
    if (IsDestinoValido(&desplazamiento)) {
        AplicaDesplazamiento(&desplazamiento);
        EntraEstado(TIBURON_LLEGADO);
        finLibre = 0;
    } else {
        EntraEstado(TIBURON_BLOQUEADO);
    }
}

void MotorTiburon::EnviaQuieto()
{
    peticion.PonCapa2(0);
    peticion.PonBase(ANIM_TIBURON_QUIETO);
    peticion.Aplica();
    peticion.Limpia();
}

void MotorTiburon::Para()
{
    if (IsInmovilizado()) return;
    pasoGiro = 0;
    velocidadVector = Punto2D();
    EntraEstado(TIBURON_LLEGADO);
    EnviaQuieto();
}

bool MotorTiburon::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                        bool comprueba, int32_t)
{
    if (IsInmovilizado() || posicion == nullptr || bicho == nullptr) return false;
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (comprueba && !IsDestinoValido(&desplazamiento)) {
        EntraEstado(TIBURON_BLOQUEADO);
        return false;
    }
    bicho->SetPosicion(*posicion, poligono, angulo);
    EntraEstado(TIBURON_LLEGADO);
    return true;
}

bool MotorTiburon::UsaAutoTransfer()
{
    if (IsInmovilizado() || bicho == nullptr) return false;
    PoligonoMapa* suelo = bicho->GetPoligono();
    DestinoTransferMundo t;
    if (suelo == nullptr || (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) == 0 ||
        !GetDestinoTransferMundo(suelo, t) || t.poligono == nullptr) {
        EntraEstado(TIBURON_BLOQUEADO);
        return false;
    }
    desplazamiento.poligono = t.poligono;
    desplazamiento.destino = t.posicion;
    desplazamiento.angulo = t.angulo;
    bicho->SetPosicion(t.posicion, t.poligono, t.angulo);
    Para();
    pasoGiro = 0;
    velocidadVector = Punto2D();
    EnviaQuieto();
    EntraEstado(TIBURON_LLEGADO);
    return true;
}

void MotorTiburon::GiraHacia(uint32_t rumbo)
{
    if (IsInmovilizado() || bicho == nullptr) return;
    if (DistanciaRumbos(rumbo, bicho->GetAngulo()) > GIRO_TIBURON - 1) {
        velocidadAngular = GIRO_TIBURON;
        desplazamiento.destino = bicho->GetPosicion();
        desplazamiento.poligono = bicho->GetPoligono();
        rumboObjetivo = rumbo;
        EntraEstado(TIBURON_GIRA);
    } else {
        EntraEstado(TIBURON_LLEGADO);
    }
}

void MotorTiburon::Detiene()
{
    if (IsInmovilizado()) return;
    Resetea();
    estado = MOV_PARADO;
}

void MotorTiburon::Inmoviliza()
{
    if (IsInmovilizado()) return;
    estadoTiburon = TIBURON_INMOVILIZANDO;
}

float MotorTiburon::GetModuloVelocidad()
{
    return std::sqrt(velocidadVector.x * velocidadVector.x + velocidadVector.y * velocidadVector.y);
}

bool MotorTiburon::IsMoviendose()
{
    switch (estadoTiburon) {
    case TIBURON_PARADO:
    case TIBURON_INMOVILIZANDO:
    case TIBURON_INMOVIL:
    case TIBURON_LLEGADO:
    case TIBURON_BLOQUEADO: return false;
    default: return true;
    }
}

void MotorTiburon::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.pasoAngulo = 0;
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    pasoGiro = 0;
    peticion.Limpia();
    EnviaQuieto();
    bicho->SetEstadoFisico(FST_BUCEANDO);
}

// ---- Collisions and commits -------------------------------------------------------------------------------

bool MotorTiburon::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                      uint32_t anguloOtro)
{
    if (bicho == nullptr || otro == nullptr || RangoContacto(otro) >= RangoContacto(bicho)) return false;
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorTiburon::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    if (otro == nullptr) return false;
    const Vector3D p = otro->GetPosicion();
    return ColisionaVolumenes(paso, otro, &p, otro->GetAngulo());
}

bool MotorTiburon::BuscaBichoEnColision(Desplazamiento* paso)
{
    CListaProtegida<Bicho*>* choc = GetListaChocMundoEnCurso();
    if (choc == nullptr || bicho == nullptr) return false;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(choc, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* otro = it.iterador.Actual();
        if (otro != nullptr && otro != bicho && ColisionaConBicho(paso, otro)) {
            bichoEnColision = otro;
            return true;
        }
    }
    return false;
}

void MotorTiburon::SombraAlSuelo()
{
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    bicho->SetPosSombra(p.x, p.y, suelo != nullptr ? suelo->GetAlturaEn(p.x, p.y) : p.z);
}

void MotorTiburon::ChocaCon(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    pasoGiro = paso->pasoAngulo;
    bicho->SetAngulo(paso->angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    SombraAlSuelo();
}

void MotorTiburon::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidadVector = Punto2D{paso->dx, paso->dy};
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
    SombraAlSuelo();
}

bool MotorTiburon::IsDestinoValido(Desplazamiento* paso)
{
    const PoligonoMapa* p = paso != nullptr ? paso->poligono : nullptr;
    return p != nullptr && (p->flags & POLIGONO_TRANSITABLE) != 0 &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

// ---- The tick --------------------------------------------------------------------------------------------

int32_t MotorTiburon::InicioTick()
{
    if (IsEnMovimiento() && bicho != nullptr) {
        switch (estadoTiburon) {
        case TIBURON_INMOVILIZANDO: TickReposo(); break;
        case TIBURON_GIRA:
        case TIBURON_GIRA_LIBRE:
        case TIBURON_GIRA_ARISTA: TickGiro(); break;
        case TIBURON_LIBRE: TickLibre(); break;
        case TIBURON_ARISTA: TickArista(); break;
        default: break;
        }
        ActualizaTorsiones();
    }
    peticion.Aplica();
    peticion.Limpia();
    return Motor::InicioTick();
}

void MotorTiburon::TickReposo()
{
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.pasoAngulo = 0;
    if (!IsDestinoValido(&desplazamiento)) {
        EntraEstado(TIBURON_BLOQUEADO);
        return;
    }
    Vector3D p = bicho->GetPosicion();
    const float reposo = desplazamiento.poligono->GetAlturaEn(p.x, p.y) + ALTURA_REPOSO_TIBURON;
    if (std::fabs(reposo - p.z) > 4.5f) {
        p.z += p.z < reposo ? PASO_REPOSO_TIBURON : -PASO_REPOSO_TIBURON;
    } else {
        p.z = reposo;
        EntraEstado(TIBURON_INMOVIL);
    }
    desplazamiento.destino = p;
    bicho->SetPosicion(p, desplazamiento.poligono, bicho->GetAngulo());
    ChocaCon(&desplazamiento);
}

void MotorTiburon::TickGiro()
{
    PasoGiro();
    if (!IsDestinoValido(&desplazamiento)) {
        EntraEstado(TIBURON_BLOQUEADO);
        return;
    }
    if (DistanciaRumbos(desplazamiento.angulo, rumboObjetivo) < GIRO_TIBURON) {
        desplazamiento.pasoAngulo += static_cast<int32_t>(rumboObjetivo - desplazamiento.angulo);
        desplazamiento.angulo = rumboObjetivo;
        inicio = 1;
        EntraEstado(estadoTiburon == TIBURON_GIRA
                        ? TIBURON_LLEGADO
                        : (estadoTiburon == TIBURON_GIRA_LIBRE ? TIBURON_LIBRE : TIBURON_ARISTA));
    }
    ChocaCon(&desplazamiento);
}

void MotorTiburon::GiraPrimero(int32_t estadoGiro)
{
    if (DistanciaRumbos(rumboObjetivo, bicho->GetAngulo()) > GIRO_TIBURON - 1) {
        EntraEstado(estadoGiro);
        return;
    }
    desplazamiento.pasoAngulo = static_cast<int32_t>(rumboObjetivo - bicho->GetAngulo());
    desplazamiento.angulo = rumboObjetivo;
    ChocaCon(&desplazamiento);
}

void MotorTiburon::TickLibre()
{
    const Vector3D p = bicho->GetPosicion();
    rumboObjetivo = static_cast<uint32_t>(AnguloDeVector(objetivo.x - p.x, objetivo.y - p.y));
    PasoGiro();
    ChocaCon(&desplazamiento);
    Paso3D();
    if (IsDestinoValido(&desplazamiento) && desplazamiento.poligono == bicho->GetPoligono()) {
        const Vector3D& d = desplazamiento.destino;
        const float largo = Distancia(d, p);
        const bool pasado =
            Pasado(p.x, d.x, objetivo.x) || Pasado(p.y, d.y, objetivo.y) || Pasado(p.z, d.z, objetivo.z);
        if (Distancia(d, objetivo) < largo || pasado) {
            finLibre = 1;
            EntraEstado(TIBURON_LLEGADO);
        }
        AplicaDesplazamiento(&desplazamiento);
        return;
    }
    if (inicio) {
        GiraPrimero(TIBURON_GIRA_LIBRE);
        inicio = 0;
    } else {
        finLibre = 1;
        EntraEstado(TIBURON_BLOQUEADO);
    }
}

void MotorTiburon::CruzaArista()
{
    PoligonoMapa* mas = tramoObjetivo != nullptr ? tramoObjetivo->vecino : nullptr;
    desplazamiento.destino = objetivo;
    desplazamiento.poligono = mas;
    if (mas != nullptr) mas->AcercaAlCentro(desplazamiento.destino.x, desplazamiento.destino.y);
    EntraEstado(TIBURON_LLEGADO);
    finLibre = 0;
}

void MotorTiburon::TickArista()
{
    const Vector3D p = bicho->GetPosicion();
    rumboObjetivo = static_cast<uint32_t>(AnguloDeVector(objetivo.x - p.x, objetivo.y - p.y));
    PasoGiro();
    ChocaCon(&desplazamiento);
    Paso3D();
    PoligonoMapa* mas = tramoObjetivo != nullptr ? tramoObjetivo->vecino : nullptr;
    if (IsDestinoValido(&desplazamiento)) {
        if (desplazamiento.poligono == bicho->GetPoligono()) {
            if (Distancia(desplazamiento.destino, objetivo) < 2.0f) CruzaArista();
            AplicaDesplazamiento(&desplazamiento);
        } else if (desplazamiento.poligono == mas && aristaAlcanzada) {
            AplicaDesplazamiento(&desplazamiento);
            EntraEstado(TIBURON_LLEGADO);
            finLibre = 0;
        } else if (!inicio) {
            CruzaArista();
            AplicaDesplazamiento(&desplazamiento);
        } else {
            GiraPrimero(TIBURON_GIRA_ARISTA);
        }
    } else if (!inicio) {
        finLibre = 1;
        EntraEstado(TIBURON_BLOQUEADO);
    } else {
        GiraPrimero(TIBURON_GIRA_ARISTA);
    }
    inicio = 0;
}

// ---- Steps ---------------------------------------------------------------------------------------------

void MotorTiburon::PasoGiro()
{
    const uint32_t rumbo = bicho->GetAngulo();
    desplazamiento.angulo = rumbo;
    desplazamiento.pasoAngulo = 0;
    if (rumbo == rumboObjetivo) return;
    int32_t paso = static_cast<int32_t>(rumboObjetivo - rumbo) > 0 ? static_cast<int32_t>(velocidadAngular)
                                                                   : -static_cast<int32_t>(velocidadAngular);
    uint32_t nuevo = rumbo + static_cast<uint32_t>(paso);
    if (DistanciaRumbos(nuevo, rumboObjetivo) < GIRO_TIBURON) {
        nuevo = rumboObjetivo;
        paso = static_cast<int32_t>(rumboObjetivo - rumbo);
    }
    desplazamiento.angulo = nuevo;
    desplazamiento.pasoAngulo = paso;
}

void MotorTiburon::Paso3D()
{
    const Vector3D p = bicho->GetPosicion();
    const float dx = objetivo.x - p.x, dy = objetivo.y - p.y, dz = objetivo.z - p.z;
    const float largo = std::sqrt(dx * dx + dy * dy + dz * dz);
    Vector3D u;
    if (largo > 0.0f) u = Vector3D{dx / largo, dy / largo, dz / largo};
    Vector3D paso;
    const float horizontal = u.x * u.x + u.y * u.y;
    if (horizontal > 0.5f) {
        // Mostly horizontal: only as fast as the heading lines up with the target.
        const float h = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
        const float g = (u.x * std::cos(h) + u.y * std::sin(h)) / horizontal;
        if (std::isfinite(g) && g > 0.1f)
            paso = Vector3D{u.x * g * velocidad, u.y * g * velocidad, u.z * g * velocidad};
    } else {
        paso = Vector3D{u.x * velocidad, u.y * velocidad, u.z * velocidad};
    }
    if (inicio) {
        paso.x = 0.4f * velocidadVector.x + 0.6f * paso.x;
        paso.y = 0.4f * velocidadVector.y + 0.6f * paso.y;
        paso.z = 0.4f * pasoVertical + 0.6f * paso.z;
    }
    Vector3D destino{p.x + paso.x, p.y + paso.y, p.z + paso.z};
    desplazamiento.dx = paso.x;
    desplazamiento.dy = paso.y;
    PoligonoMapa* suelo = bicho->GetPoligono();
    GeometriaEscenario* g = suelo != nullptr ? suelo->geometria : nullptr;
    PoligonoMapa* alcanzado = nullptr;
    bool llegado = false;
    if (g != nullptr) {
        Vector3D parada;
        if (!g->AlcanzaTramo(p, destino, suelo, 1e8f, 1e8f, tramoObjetivo, &llegado, &alcanzado, &parada) && !llegado)
            alcanzado = nullptr;
    }
    aristaAlcanzada = llegado ? 1 : 0;
    if (llegado && objetivo.z > destino.z + 2.0f) {
        // Over the edge but still below the target: it rises on the spot.
        destino = Vector3D{p.x, p.y, p.z + velocidad};
        alcanzado = suelo;
        desplazamiento.dx = desplazamiento.dy = 0.0f;
        pasoVertical = velocidad;
    } else {
        if (alcanzado != nullptr) {
            const float fondo = alcanzado->GetAlturaEn(destino.x, destino.y);
            if (destino.z < fondo) destino.z = fondo;
        }
        pasoVertical = destino.z - p.z;
    }
    desplazamiento.destino = destino;
    desplazamiento.poligono = alcanzado;
}

void MotorTiburon::ActualizaTorsiones()
{
    const float r = UnidadesARadianes(pasoGiro);
    for (int32_t i = TORSION_CABEZA; i < NUM_TORSIONES_TIBURON; ++i) {
        float meta;
        if (std::fabs(r) > saturacionTorsion[i])
            meta = r < 0.0f ? -maxTorsion[i] : maxTorsion[i];
        else
            // A part that saturates at a zero rate and a shark that does not turn: no bend.
            meta = saturacionTorsion[i] != 0.0f ? r * maxTorsion[i] / saturacionTorsion[i] : 0.0f;
        // The head bends against the turn.
        torsionObjetivo[i] = i == TORSION_CABEZA ? -meta : meta;
    }
    for (int32_t i = 0; i < NUM_TORSIONES_TIBURON; ++i) {
        const float diferencia = torsionObjetivo[i] - torsion[i];
        const float signo = diferencia < 0.0f ? -1.0f : 1.0f;
        if (std::fabs(diferencia) > pasoTorsion[i])
            torsion[i] += signo * pasoTorsion[i];
        else if (std::fabs(diferencia) > TORSION_EXACTA)
            torsion[i] += signo * TORSION_EXACTA;
        else
            torsion[i] = torsionObjetivo[i];
    }
    bicho->SetModoModelo(torsion[TORSION_RAIZ]);
    bicho->SetTorsionTiburon(&torsion[TORSION_CABEZA]);
}
