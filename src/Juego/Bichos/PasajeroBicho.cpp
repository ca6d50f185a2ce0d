#include "Juego/Bichos/PasajeroBicho.h"

#include <cmath>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Habitaculo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/MarcoLocal.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t LISTAS_PASAJERO = LISTA_SELE | LISTA_VISI | LISTA_CHOC;
constexpr uint32_t UN_GRADO = 0x100000000ull / 360;
constexpr int32_t ESTADO_AGACHADO = 11;
constexpr int32_t ESTADO_ANDANDO = 1;
constexpr int32_t MOVILIDAD_AGACHADO = 3;
constexpr int32_t MOVILIDAD_ANDANDO = 0;
constexpr int32_t COMPOR_ACEPTA_CAIDA = 114;
constexpr int32_t COMPOR_ACEPTA_TODO = 101;
constexpr uint32_t ESTADO_COLOCADO = 0x4000;

float AlturaColision(const Bicho* b)
{
    return b != nullptr && b->GetVolumenColision() != nullptr ? b->GetVolumenColision()->GetAltura() : 0.0f;
}

// The floor under (x, y) searched from the carrier at height h; null when none.
PoligonoMapa* SueloBajo(const Bicho* portador, float x, float y, float h)
{
    PoligonoMapa* suelo = portador->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) return nullptr;
    return suelo->geometria->GetPoligonoDestino(portador->GetPosicion(), {x, y, h}, suelo);
}

}  // namespace

int32_t PasajeroBicho::Inicializa(Bicho* bicho, const NodoDatos* /*nodo*/)
{
    Reinicia();
    if (bicho == nullptr) return 1;
    dueno = bicho;
    aleatorio.Siembra(bicho->GetNombre());
    configurado = 1;
    return 0;
}

void PasajeroBicho::Reinicia()
{
    configurado = pendiente = 0;
    dueno = nullptr;
    registro = nullptr;
    listasQuitadas = listasExcluidas = 0;
    conduce = bajaPendiente = listasRestauradas = 0;
    estadoPrevio = estadoBajada = 1;
    movilidadBajada = 0;
    anguloForzado = 0;
    hayAnguloForzado = 0;
    modoBajada = 1;
    abordo = valorSubida = 0;
    portador = nullptr;
    aleatorio.Libera();
}

Habitaculo* PasajeroBicho::CabinaPortador() const
{
    Bicho* v = dueno != nullptr ? dueno->GetVehiculo() : nullptr;
    return v != nullptr ? v->GetHabitaculo() : nullptr;
}

void PasajeroBicho::PonEstadoFisico(int32_t estado)
{
    if (Motor* m = dueno->GetMotor()) m->FijaPostura(estado, nullptr);
    dueno->SetEstadoFisico(estado);
}

// ---- Boarding -------------------------------------------------------------------------------------

bool PasajeroBicho::SubeA(Bicho* vehiculo, int32_t valor)
{
    Habitaculo* cabina = vehiculo != nullptr ? vehiculo->GetHabitaculo() : nullptr;
    if (!configurado || cabina == nullptr || !cabina->IsAbierto()) return false;
    estadoPrevio = dueno->GetEstadoFisico();
    valorSubida = valor;
    PonEstadoFisico(FST_PASAJERO_ENTRANDO);
    listasRestauradas = 0;
    listasQuitadas = listasExcluidas | (dueno->GetBitsListas() & LISTAS_PASAJERO);
    QuitaBichoListasMundo(dueno, uint16_t(listasQuitadas));
    const Vector3D posicion = dueno->GetPosicion();
    PoligonoMapa* suelo = dueno->GetPoligono();
    const uint32_t angulo = dueno->GetAngulo();
    OcupacionPlaza* o = cabina->Sube(dueno, estadoPrevio);
    if (o == nullptr) {
        AnadeBichoListasMundoEnCurso(dueno, uint16_t(listasQuitadas));
        PonEstadoFisico(estadoPrevio);
        return false;
    }
    registro = o;
    if (valor == 0 && o->plazaPedida) {
        o->posicionSubida = posicion;
        o->poligonoSubida = suelo;
        o->anguloSubida = angulo;
        o->posicionPortador = vehiculo->GetPosicion();
        o->poligonoPortador = vehiculo->GetPoligono();
        o->anguloPortador = vehiculo->GetAngulo();
    }
    abordo = 1;
    conduce = o->asiento != nullptr && o->asiento->conductor && o->asiento->conConductor ? 1 : 0;
    return true;
}

void PasajeroBicho::TerminaTransicion(bool mantenerEstado)
{
    if (registro == nullptr) return;
    if (!mantenerEstado)
        PonEstadoFisico(registro->asiento != nullptr && registro->asiento->enExterior ? FST_PASAJERO_FUERA
                                                                                      : FST_PASAJERO_DENTRO);
    registro->entrando = 0;
}

void PasajeroBicho::AlEntrarEnMundo()
{
    if (portador == nullptr) return;
    Bicho* v = portador;
    portador = nullptr;
    SubeA(v, 1);
}

// ---- Leaving ---------------------------------------------------------------------------------------

bool PasajeroBicho::BajaEnModo(int32_t modo, bool flag)
{
    if (modo < 0 || modo >= NUM_MODOS_BAJADA) return false;
    modoBajada = modo;
    return BajaEn(TABLA_MODOS_BAJADA[modo].estado, TABLA_MODOS_BAJADA[modo].movilidad, flag);
}

bool PasajeroBicho::BajaEnModoConAngulo(int32_t modo, uint32_t angulo, bool flag)
{
    if (modo < 0 || modo >= NUM_MODOS_BAJADA) return false;
    anguloForzado = angulo;
    hayAnguloForzado = 1;
    return BajaEnModo(modo, flag);
}

bool PasajeroBicho::BajaEn(int32_t estado, int32_t movilidad, bool flag)
{
    if (estado < 0 || estado >= LIMITE_ESTADOS_FISICOS || movilidad < 0 || movilidad >= NUM_CLASES_MOVILIDAD_BAJADA)
        return false;
    Habitaculo* cabina = CabinaPortador();
    OcupacionPlaza* o = cabina != nullptr ? cabina->BuscaPasajero(dueno) : nullptr;
    if (o == nullptr) return false;
    const int32_t estadoAntes = dueno->GetEstadoFisico();
    PonEstadoFisico(FST_PASAJERO_SALIENDO);
    estadoBajada = estado;
    movilidadBajada = movilidad;
    const bool hecho =
        cabina->TieneSalidaEstado(o, estado) && !o->entrando ? BajaConAnimacion(flag) : BajaSinAnimacion(true, false);
    if (!hecho) {
        // The bicho stays aboard as it was.
        PonEstadoFisico(abordo ? estadoAntes : estadoPrevio);
        if (registro != nullptr) registro->poligonoSubida = nullptr;
    }
    return hecho;
}

bool PasajeroBicho::AceptaSitio(const Vector3D& punto, PoligonoMapa* poligono, int32_t estado, int32_t movilidad,
                                float alturaPortador) const
{
    const ParamsMovilidad* params = GetParamsMovilidad(movilidad);
    if (poligono == nullptr || params == nullptr) return false;
    if (!IsPoligonoAptoMovilidad(movilidad, poligono, nullptr, false, false)) return false;
    Motor* m = dueno->GetMotor();
    if (m != nullptr && !m->PuedeAdoptarModoEn(uint32_t(estado), 0, poligono)) return false;
    const Bicho* v = dueno->GetVehiculo();
    const int32_t compor = v != nullptr ? v->GetTipoCompor() : 0;
    const float d = punto.z - alturaPortador;
    if (compor == COMPOR_ACEPTA_TODO) return true;
    if (d >= 0.0f) return d <= params->subidaMaxima;
    return compor == COMPOR_ACEPTA_CAIDA || -d <= params->bajadaMaxima;
}

bool PasajeroBicho::BajaConAnimacion(bool flag)
{
    Habitaculo* cabina = CabinaPortador();
    OcupacionPlaza* o = cabina->BuscaPasajero(dueno);
    const float z = dueno->GetVehiculo()->GetPosicion().z;
    auto acepta = [&](int32_t estado, int32_t movilidad) {
        SalidaHabitaculo s;
        return cabina->GetPosicionSalida(o, estado, s, true) && s.conAnimacion &&
               AceptaSitio(s.posicion, s.poligono, estado, movilidad, z);
    };
    auto sal = [&](int32_t estado) {
        bajaPendiente = flag ? 0 : 1;
        bajaPendiente = cabina->Baja(dueno, estado, flag) ? 1 : 0;
        return bajaPendiente != 0;
    };
    if (modoBajada != 0 && modoBajada != 1) {
        for (const ModoBajada& d : {TABLA_MODOS_BAJADA[1], TABLA_MODOS_BAJADA[0]})
            if (acepta(d.estado, d.movilidad)) {
                estadoBajada = d.estado;
                movilidadBajada = d.movilidad;
                if (sal(d.estado)) return true;
            }
    }
    if (acepta(estadoBajada, movilidadBajada)) return sal(estadoBajada);
    return BajaSinAnimacion(true, false);
}

bool PasajeroBicho::Sal(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t estado,
                        int32_t movilidad)
{
    Bicho* v = dueno->GetVehiculo();
    Habitaculo* cabina = CabinaPortador();
    if (v == nullptr || cabina == nullptr) return false;
    if (!AceptaSitio(punto, poligono, estado, movilidad, v->GetPosicion().z)) return false;
    if (!cabina->Baja(dueno, estado, false)) return false;
    registro = nullptr;
    conduce = 0;
    if (!listasRestauradas) AnadeBichoListasMundoEnCurso(dueno, uint16_t(listasQuitadas));
    if (hayAnguloForzado) {
        angulo = anguloForzado;
        hayAnguloForzado = 0;
    }
    ColocaFuera(punto, poligono, angulo, estado);
    abordo = 0;
    return true;
}

bool PasajeroBicho::PruebaSalida(int32_t estado, int32_t movilidad)
{
    Bicho* v = dueno->GetVehiculo();
    Habitaculo* cabina = CabinaPortador();
    OcupacionPlaza* o = cabina->BuscaPasajero(dueno);
    const float h = v->GetPosicion().z + AlturaColision(v);
    Vector3D punto;
    uint32_t angulo = 0;
    bool hay = false;
    if (cabina->usaSalidaDefecto) {
        TransformaLocalAMundoBicho(&cabina->posDefectoSalida, &cabina->angDefectoSalida, v, &punto, &angulo);
        hay = true;
    } else if (cabina->usaSalidaPuntoFueraHab && o != nullptr && o->asiento != nullptr) {
        const float a = UnidadesARadianes(int32_t(v->GetAngulo()));
        const Vector3D& f = o->asiento->posFuera;
        const Vector3D& base = v->GetPosicion();
        punto = {base.x + f.x * std::cos(a) - f.y * std::sin(a), base.y + f.x * std::sin(a) + f.y * std::cos(a),
                 base.z + f.z};
        angulo = v->GetAngulo() + o->asiento->anguloFuera;
        hay = true;
    }
    if (hay) {
        PoligonoMapa* suelo = SueloBajo(v, punto.x, punto.y, h);
        if (suelo != nullptr) {
            punto.z = suelo->GetAlturaEn(punto.x, punto.y);
            if (Sal(punto, suelo, angulo, estado, movilidad)) return true;
        }
    }
    PoligonoMapa* suelo = nullptr;
    return BuscaSitioLibre(estado, movilidad, punto, suelo, angulo) && Sal(punto, suelo, angulo, estado, movilidad);
}

bool PasajeroBicho::BajaSinAnimacion(bool conDefectos, bool soloDefectos)
{
    if (soloDefectos && !conDefectos) return false;
    if (conDefectos && modoBajada != 0 && modoBajada != 1) {
        if (PruebaSalida(ESTADO_ANDANDO, MOVILIDAD_ANDANDO)) return true;
        if (PruebaSalida(ESTADO_AGACHADO, MOVILIDAD_AGACHADO)) return true;
    }
    if (soloDefectos) return false;
    return PruebaSalida(estadoBajada, movilidadBajada);
}

bool PasajeroBicho::BuscaSitioLibre(int32_t estado, int32_t movilidad, Vector3D& punto, PoligonoMapa*& poligono,
                                    uint32_t& angulo)
{
    Bicho* v = dueno != nullptr ? dueno->GetVehiculo() : nullptr;
    Habitaculo* cabina = v != nullptr ? v->GetHabitaculo() : nullptr;
    OcupacionPlaza* o = cabina != nullptr ? cabina->BuscaPasajero(dueno) : nullptr;
    VolumenColision* propio = dueno != nullptr ? dueno->GetVolumenColision() : nullptr;
    VolumenColision* suyo = v != nullptr ? v->GetVolumenColision() : nullptr;
    if (o == nullptr || o->asiento == nullptr || v->GetPoligono() == nullptr || propio == nullptr || suyo == nullptr ||
        propio->GetTipo() != VOLUMEN_CILINDRO ||
        (suyo->GetTipo() != VOLUMEN_CILINDRO && suyo->GetTipo() != VOLUMEN_POLIGONO))
        return false;
    const Vector3D dentro = o->asiento->posDentro;
    const float h = v->GetPosicion().z + AlturaColision(v);
    const bool aceptaCaida = v->GetTipoCompor() == COMPOR_ACEPTA_CAIDA;
    for (int32_t paso = 0; paso <= 360; ++paso) {
        // 0, +1, -1, +2, -2 ... degrees.
        const int32_t grados = paso == 0 ? 0 : ((paso & 1) != 0 ? (paso + 1) / 2 : -(paso / 2));
        if (grados > 180 || grados < -180) break;
        const uint32_t desvio = uint32_t(grados) * UN_GRADO;
        const float a = UnidadesARadianes(int32_t(desvio));
        const float dx = dentro.x * std::cos(a) - dentro.y * std::sin(a);
        const float dy = dentro.x * std::sin(a) + dentro.y * std::cos(a);
        Vector3D local;
        if (suyo->GetTipo() == VOLUMEN_CILINDRO) {
            const float largo = std::sqrt(dx * dx + dy * dy + dentro.z * dentro.z);
            const float escala = largo > 0.0f ? (suyo->GetRadio() + propio->GetRadio() + 0.5f) / largo : 0.0f;
            local = {dx * escala, dy * escala, dentro.z * escala};
        } else {
            // The outline's crossing is left to the polygonal volumes' owners: from the seat itself.
            const float largo = std::sqrt(dx * dx + dy * dy);
            const float escala = largo > 0.0f ? (propio->GetRadio() + 0.5f) / largo : 0.0f;
            local = {dentro.x + dx * escala, dentro.y + dy * escala, 0.0f};
        }
        const uint32_t anguloLocal = uint32_t(AnguloDeVector(dentro.x, dentro.y)) + desvio;
        Vector3D mundo;
        uint32_t anguloMundo = 0;
        TransformaLocalAMundoBicho(&local, &anguloLocal, v, &mundo, &anguloMundo);
        PoligonoMapa* suelo = SueloBajo(v, mundo.x, mundo.y, h);
        if (suelo == nullptr) continue;
        mundo.z = suelo->GetAlturaEn(mundo.x, mundo.y);
        if (!AceptaSitio(mundo, suelo, estado, movilidad, v->GetPosicion().z)) continue;
        if (aceptaCaida) mundo.z = h;
        punto = mundo;
        poligono = suelo;
        angulo = anguloMundo;
        return true;
    }
    return false;
}

void PasajeroBicho::ColocaFuera(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, int32_t estado)
{
    dueno->PonPosicion(punto);
    dueno->SetPoligono(poligono);
    PonEstadoFisico(estado);
    dueno->SetAngulo(angulo);
    dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_COLOCADO);
}

void PasajeroBicho::Baja()
{
    if (bajaPendiente) {
        if (!listasRestauradas) AnadeBichoListasMundoEnCurso(dueno, uint16_t(listasQuitadas));
        abordo = 0;
        registro = nullptr;
        bajaPendiente = 0;
        conduce = 0;
        uint32_t angulo = dueno->GetAngulo();
        if (hayAnguloForzado) {
            angulo = anguloForzado;
            hayAnguloForzado = 0;
        } else if (modoBajada == 4) {
            angulo = uint32_t(aleatorio.Siguiente() * 359 / aleatorio.GetMaximo()) * UN_GRADO;
        }
        ColocaFuera(dueno->GetPosicion(), dueno->GetPoligono(), angulo, estadoBajada);
    }
    dueno->QuitaAnimacion();
}

// ---- Save block ---------------------------------------------------------------------------------------

int32_t PasajeroBicho::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Bicho* propio = dueno;
    if (direccion == CARGA) {
        Reinicia();
        dueno = propio;
    }
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) return 1;
    if (!configurado) return 0;
    auto falla = [this] {
        configurado = 0;
        return 1;
    };
    if (GrabaCargaValor(direccion, &pendiente, flujo) != 0 || GrabaCargaBicho(direccion, &dueno, flujo) != 0)
        return falla();
    if (GrabaCargaValor(direccion, &listasQuitadas, flujo) || GrabaCargaValor(direccion, &listasExcluidas, flujo) ||
        GrabaCargaValor(direccion, &conduce, flujo) || GrabaCargaValor(direccion, &bajaPendiente, flujo) ||
        GrabaCargaValor(direccion, &listasRestauradas, flujo) || GrabaCargaValor(direccion, &estadoPrevio, flujo) ||
        GrabaCargaValor(direccion, &estadoBajada, flujo) || GrabaCargaValor(direccion, &movilidadBajada, flujo) ||
        GrabaCargaValor(direccion, &anguloForzado, flujo) || GrabaCargaValor(direccion, &hayAnguloForzado, flujo) ||
        GrabaCargaValor(direccion, &modoBajada, flujo) || GrabaCargaValor(direccion, &abordo, flujo))
        return falla();
    if (direccion == CARGA &&
        (estadoPrevio < 0 || estadoPrevio >= LIMITE_ESTADOS_FISICOS || estadoBajada < 0 ||
         estadoBajada >= LIMITE_ESTADOS_FISICOS || movilidadBajada < 0 ||
         movilidadBajada >= NUM_CLASES_MOVILIDAD_BAJADA || modoBajada < 0 || modoBajada >= NUM_MODOS_BAJADA ||
         (abordo != 0 && abordo != 1) || listasQuitadas > LISTAS_TODAS || listasExcluidas > LISTAS_TODAS))
        return falla();
    uint8_t conAleatorio = aleatorio.IsSembrado() ? 1 : 0;
    if (GrabaCargaValor(direccion, &conAleatorio, flujo) != 0) return falla();
    if (conAleatorio) {
        uint32_t semilla = 0;
        uint32_t estado = aleatorio.GetEstado();
        if (GrabaCargaValor(direccion, &semilla, flujo) || GrabaCargaValor(direccion, &estado, flujo)) return falla();
        if (direccion == CARGA) aleatorio.Restaura(estado);
    }
    return 0;
}
