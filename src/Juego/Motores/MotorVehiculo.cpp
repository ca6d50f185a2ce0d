// The vehicle motors' shared step cycle, requests, pushes, commits and transfers.
#include "Juego/Motores/MotorVehiculo.h"

#include <cmath>
#include <cstdlib>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Bichos/MarchaAtrasMotor.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/ChoqueEnPaso.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// A crash sound is played once per this many ticks while scraping, and after a hard stop.
constexpr int32_t TICKS_SONIDO_ROCE = 35;
constexpr int32_t TICKS_SONIDO_GOLPE = 15;

float Combina(float paso, float empuje)
{
    const bool a = paso > 0.0f, b = empuje > 0.0f;
    if (a != b) return paso + empuje;
    if (a) return paso > empuje ? paso : empuje;
    return paso < empuje ? paso : empuje;
}

float Distancia3D(const Vector3D& a, const Vector3D& b)
{
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return std::sqrt(x * x + y * y + z * z);
}

float VolumenChoque(float distancia)
{
    const float v = 0.15f * distancia;
    return v < 0.5f ? 0.5f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

uint32_t GradosVehiculo(double grados)
{
    const double unidades = std::trunc(grados * 4294967296.0 / 360.0);
    if (!(std::fabs(unidades) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(unidades)));
}

uint32_t DistanciaRumbos(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    return d < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(d)) : static_cast<uint32_t>(d);
}

// ---- Small pieces ----------------------------------------------------------------------------------

Punto2D MotorVehiculo::Unitario(uint32_t rumbo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(rumbo));
    return Punto2D{std::cos(r), std::sin(r)};
}

int32_t MotorVehiculo::EscalaPaso(int32_t paso, double factor)
{
    const double grados = static_cast<double>(paso) * 360.0 / 4294967296.0;
    return static_cast<int32_t>(GradosVehiculo(factor * grados));
}

uint32_t MotorVehiculo::RumboDueno() const { return bicho != nullptr ? bicho->GetAngulo() : 0; }

Vector3D MotorVehiculo::PosicionDueno() const { return bicho != nullptr ? bicho->GetPosicion() : Vector3D(); }

bool MotorVehiculo::IsAguaPoligono(const PoligonoMapa* poligono)
{
    return poligono != nullptr && (poligono->tipoTerreno == TERRENO_AGUA || poligono->tipoTerreno == TERRENO_ORILLA ||
                                   poligono->tipoTerreno == TERRENO_SUBMARINO);
}

void MotorVehiculo::ReseteaComun()
{
    estadoVehiculo = estadoAntesPausa = VEHICULO_PARADO;
    conduccionManual = teclaAvance = teclaGiro = conducidoUltimoTick = marchaRapida = teclaRapida = marchaAtras = 0;
    desplazamiento = Desplazamiento();
    desplazamientoAnterior = Desplazamiento();
    rumboObjetivo = 0;
    velocidadAngularMax = 0;
    velocidadAngular = pasoGiro = 0;
    aceleracionAngular = 0;
    puntoObjetivo = Vector3D();
    velocidadVector = Punto2D();
    velocidadMax = velocidadManual = velocidadManualRapida = velocidad = aceleracion = 0.0f;
    inercia = 0;
    sumaEmpujes = Punto2D();
    numEmpujes = 0;
    movidoEsteTick = 0;
    transferPendiente = nullptr;
    transferArmado = 1;
}

int32_t MotorVehiculo::Libera()
{
    if (!configurado) return 0;
    return Motor::Libera();
}

// ---- The cycle ----------------------------------------------------------------------------------------

int32_t MotorVehiculo::InicioTick()
{
    movidoEsteTick = 0;
    AntesDelCiclo();
    const bool aguaAntes = bicho != nullptr && IsAguaPoligono(bicho->GetPoligono());
    const Vector3D posicionAntes = PosicionDueno();
    if (transferPendiente == nullptr) {
        transferArmado = 1;
    } else if (transferArmado) {
        TomaTransfer();
        transferArmado = 0;
    }
    if (!IsEnMovimiento() && numEmpujes > 0 && !IsInmovilizado()) EntraEstado(VEHICULO_EMPUJADO);
    if (numEmpujes > 0 && promediaEmpujes) {
        sumaEmpujes.x /= static_cast<float>(numEmpujes);
        sumaEmpujes.y /= static_cast<float>(numEmpujes);
    }
    if (IsEnMovimiento() && bicho != nullptr) {
        desplazamientoAnterior = desplazamiento;
        CalculaPaso(&desplazamiento);
        TrasCalcularPaso();
        AvanzaPasadaColision();
        if (PruebaPasoCiclo())
            PasoAceptado();
        else
            PasoRechazado();
    }
    ReiniciaEmpujes();
    TrasCiclo(aguaAntes, posicionAntes);
    return Motor::InicioTick();
}

bool MotorVehiculo::PruebaPasoCiclo()
{
    const Vector3D p = PosicionDueno();
    const float dx = desplazamiento.destino.x - p.x, dy = desplazamiento.destino.y - p.y,
                dz = desplazamiento.destino.z - p.z;
    if (dx * dx + dy * dy + dz * dz > 0.0f) {
        const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(dx, dy));
        AjustaRumboParedes(&desplazamiento, &rumbo, &rumboObjetivo);
    }
    return IsDestinoValido(&desplazamiento) && !RespondeAColision(&desplazamiento);
}

bool MotorVehiculo::RechazoConChoque(bool conSonido)
{
    const Vector3D p = PosicionDueno();
    if (CompruebaPasoEscenario(&desplazamiento)) {
        const float d = Distancia3D(desplazamiento.destino, p);
        if (conSonido && ticksEspera <= 0 && d > 3.0f) {
            ticksEspera = TICKS_SONIDO_ROCE;
            ReproduceSonidoNombrado(CodigoCuatroLetras("SCHZ"), p, bicho->GetEscenario(), bicho->GetNombre(),
                                    VolumenChoque(d));
        }
        if (!RespondeAColision(&desplazamiento) && IsDestinoValido(&desplazamiento)) {
            PasoAceptado();
            ChocaCon(&desplazamiento);
            return true;
        }
        return false;
    }
    const float d = Distancia3D(p, posAnterior);
    if (conSonido && ticksEspera <= 0 && d > 3.5f) {
        ReproduceSonidoNombrado(CodigoCuatroLetras("SCHZ"), p, bicho->GetEscenario(), bicho->GetNombre(),
                                VolumenChoque(d));
        ticksEspera = TICKS_SONIDO_GOLPE;
    }
    return false;
}

void MotorVehiculo::ParaManual(bool borraPasoGiro)
{
    rumboObjetivo = RumboDueno();
    velocidadVector = Punto2D();
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    if (borraPasoGiro) pasoGiro = 0;
}

void MotorVehiculo::TomaTransfer()
{
    DestinoTransferMundo t;
    if (bicho == nullptr || !GetDestinoTransferMundo(transferPendiente, t) ||
        (t.automatico & DESTINO_TRANSFER_VEHICULOS) == 0)
        return;
    const Vector3D antes = bicho->GetPosicion();
    const uint32_t rumboAntes = bicho->GetAngulo();
    bicho->SetApoyoSuelo(transferPendiente);
    desplazamiento.angulo = rumboAntes + t.angulo - t.anguloOrigen;
    desplazamiento.destino = t.posicion;
    desplazamiento.poligono = t.poligono;
    IrAPosicionEscenario(t.poligono, &t.posicion, desplazamiento.angulo, true, 0);
    const float objetivo[3] = {antes.x, antes.y, antes.z};
    CamaraSigueBicho(bicho, objetivo, rumboAntes);
}

// ---- Pieces of the steps ------------------------------------------------------------------------------

void MotorVehiculo::MezclaEmpuje(Desplazamiento* paso) const
{
    if (numEmpujes <= 0) return;
    paso->dx = Combina(paso->dx, sumaEmpujes.x);
    paso->dy = Combina(paso->dy, sumaEmpujes.y);
}

void MotorVehiculo::Inercia(Desplazamiento* paso, float factor) const
{
    if (!inercia) return;
    paso->dx = factor * velocidadVector.x + (1.0f - factor) * paso->dx;
    paso->dy = factor * velocidadVector.y + (1.0f - factor) * paso->dy;
}

void MotorVehiculo::Coloca(Desplazamiento* paso) const
{
    const Vector3D p = PosicionDueno();
    paso->destino = Vector3D{p.x + paso->dx, p.y + paso->dy, p.z};
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    GeometriaEscenario* g = suelo != nullptr ? suelo->geometria : nullptr;
    paso->poligono = g != nullptr
                         ? g->GetPoligonoSegmento(Punto2D{p.x, p.y}, Punto2D{paso->destino.x, paso->destino.y}, suelo)
                         : nullptr;
    if (paso->poligono != nullptr) paso->destino.z = paso->poligono->GetAlturaEn(paso->destino.x, paso->destino.y);
}

void MotorVehiculo::PasoEmpujado(Desplazamiento* paso) const
{
    paso->angulo = RumboDueno();
    paso->pasoAngulo = 0;
    MezclaEmpuje(paso);
    Inercia(paso, InerciaEmpujado());
    Coloca(paso);
}

bool MotorVehiculo::Llegada(const Vector3D& punto) const
{
    const float tx = punto.x - puntoObjetivo.x, ty = punto.y - puntoObjetivo.y;
    if (tx * tx + ty * ty < 4.0f) return true;
    const Vector3D p = PosicionDueno();
    return tx * (punto.x - p.x) + ty * (punto.y - p.y) >= 0.0f;
}

// ---- Requests -------------------------------------------------------------------------------------------

void MotorVehiculo::SetVelocidad(float valor)
{
    if (estadoVehiculo == VEHICULO_INMOVIL) return;
    velocidad = valor;
}

int32_t MotorVehiculo::IrA(const PosMundo* destino, float nueva, uint32_t)
{
    SetVelocidad(nueva);
    return IrAPunto(destino);
}

void MotorVehiculo::Para()
{
    if (estadoVehiculo == VEHICULO_INMOVIL) return;
    velocidadVector = Punto2D();
    EntraEstado(VEHICULO_PARADO);
    estado = MOV_TERMINADO;
}

void MotorVehiculo::Detiene()
{
    if (estadoVehiculo == VEHICULO_INMOVIL) return;
    velocidadVector = Punto2D();
    EntraEstado(VEHICULO_PARADO);
    estado = MOV_PARADO;
}

bool MotorVehiculo::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                         bool comprueba, int32_t)
{
    if (estadoVehiculo == VEHICULO_INMOVIL || posicion == nullptr || bicho == nullptr) return false;
    desplazamientoAnterior = desplazamiento;
    desplazamiento.destino = *posicion;
    desplazamiento.poligono = poligono;
    desplazamiento.angulo = angulo;
    if (comprueba && (!IsDestinoValido(&desplazamiento) || ColisionaConBichos(&desplazamiento))) {
        EntraEstado(e.bloqueado);
        return false;
    }
    EntraEstado(e.llegado);
    movidoEsteTick = 1;
    bicho->SetPosicion(*posicion, poligono, angulo);
    return true;
}

bool MotorVehiculo::SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba)
{
    return IrAPosicionEscenario(poligono, posicion, angulo, comprueba, 0);
}

void MotorVehiculo::GiraHacia(uint32_t rumbo)
{
    if (estadoVehiculo == VEHICULO_INMOVIL || bicho == nullptr) return;
    if (DistanciaRumbos(rumbo, RumboDueno()) < GradosVehiculo(2.0)) {
        EntraEstado(e.llegado);
        estado = MOV_TERMINADO;
        return;
    }
    rumboObjetivo = rumbo;
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    EntraEstado(e.giro);
    estado = MOV_EN_CURSO;
}

void MotorVehiculo::Pausa()
{
    if (estadoVehiculo == VEHICULO_INMOVIL || estadoVehiculo == e.pausa) return;
    estadoAntesPausa = estadoVehiculo;
    estadoVehiculo = e.pausa;
}

void MotorVehiculo::Reanuda()
{
    if (estadoVehiculo == e.pausa) estadoVehiculo = estadoAntesPausa;
}

bool MotorVehiculo::TerminaControlManual()
{
    if (estadoVehiculo == VEHICULO_INMOVIL) return false;
    const bool r = Motor::TerminaControlManual();
    conduccionManual = 0;
    return r;
}

void MotorVehiculo::Inmoviliza()
{
    if (IsInmovilizado()) return;
    flags |= VEHICULO_INMOVILIZADO;
    EntraEstado(VEHICULO_INMOVIL);
    estado = MOV_TERMINADO;
}

void MotorVehiculo::Sigue(Bicho* otro, float cantidad)
{
    if (estadoVehiculo == VEHICULO_INMOVIL || otro == nullptr) return;
    const Punto2D u = Unitario(otro->GetAngulo());
    const Empuje empuje{otro, otro->GetPosicion(), u.x * cantidad, u.y * cantidad};
    Empuja(&empuje);
}

void MotorVehiculo::MueveDirectoA(const Vector3D& punto, uint32_t rumbo)
{
    if (estadoVehiculo == VEHICULO_INMOVIL || bicho == nullptr) return;
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    desplazamiento.destino = punto;
    desplazamiento.poligono =
        suelo != nullptr && suelo->geometria != nullptr
            ? suelo->geometria->GetPoligonoSegmento(Punto2D{p.x, p.y}, Punto2D{punto.x, punto.y}, suelo)
            : nullptr;
    desplazamiento.angulo = rumbo;
    desplazamiento.dx = punto.x - p.x;
    desplazamiento.dy = punto.y - p.y;
    if (RespondeAColision(&desplazamiento)) {
        EntraEstado(e.bloqueado);
        return;
    }
    AplicaDesplazamiento(&desplazamiento);
    ChocaCon(&desplazamiento);
    EntraEstado(e.llegado);
    estado = MOV_TERMINADO;
}

// ---- Answers ------------------------------------------------------------------------------------------------

float MotorVehiculo::GetModuloVelocidad()
{
    return std::sqrt(velocidadVector.x * velocidadVector.x + velocidadVector.y * velocidadVector.y);
}

Punto2D* MotorVehiculo::GetVelocidadVector(Punto2D* salida)
{
    const float v = GetVelocidad();
    const Punto2D u = Unitario(RumboDueno());
    *salida = Punto2D{v * u.x, v * u.y};
    return salida;
}

uint32_t* MotorVehiculo::GetAnguloDestino(uint32_t* salida)
{
    *salida = rumboObjetivo;
    return salida;
}

uint32_t* MotorVehiculo::GetVelocidadAngularActual(uint32_t* salida)
{
    *salida = static_cast<uint32_t>(pasoGiro);
    return salida;
}

uint32_t* MotorVehiculo::GetVelocidadAngular(uint32_t* salida)
{
    *salida = static_cast<uint32_t>(velocidadAngular);
    return salida;
}

// ---- Pushes and commits -----------------------------------------------------------------------------------

void MotorVehiculo::Empuja(const Empuje* empuje)
{
    // Nothing takes an immobilised vehicle out of its state but a reset.
    if (empuje == nullptr || bicho == nullptr || estadoVehiculo == VEHICULO_INMOVIL) return;
    ++numEmpujes;
    const Punto2D h = Unitario(bicho->GetAngulo());
    const float hv = h.x * empuje->dx + h.y * empuje->dy;
    const float vv = empuje->dx * empuje->dx + empuje->dy * empuje->dy;
    const float f = hv != 0.0f && std::isfinite(hv / vv) ? hv / vv : 0.0f;
    if (std::fabs(f) > 0.09f) {
        sumaEmpujes.x += h.x / f;
        sumaEmpujes.y += h.y / f;
    }
    EntraEstado(VEHICULO_EMPUJADO);
}

void MotorVehiculo::ReiniciaEmpujes()
{
    numEmpujes = 0;
    sumaEmpujes = Punto2D();
}

void MotorVehiculo::Recoloca()
{
    if (!configurado || bicho == nullptr) return;
    desplazamiento.angulo = bicho->GetAngulo();
    desplazamiento.destino = bicho->GetPosicion();
    desplazamiento.poligono = bicho->GetPoligono();
    desplazamiento.pasoAngulo = 0;
    desplazamiento.dx = desplazamiento.dy = 0.0f;
    pasoGiro = 0;
    desplazamientoAnterior = desplazamiento;
}

bool MotorVehiculo::ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                                       uint32_t anguloOtro)
{
    return ChocaEnPaso(bicho, paso, otro, posicionOtro, anguloOtro);
}

bool MotorVehiculo::ColisionaConBicho(Desplazamiento* paso, Bicho* otro)
{
    return ChocaEnPasoConBicho(bicho, paso, otro);
}

void MotorVehiculo::ChocaCon(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    pasoGiro = paso->pasoAngulo;
    bicho->SetAngulo(paso->angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

void MotorVehiculo::AplicaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr || bicho == nullptr) return;
    velocidadVector = Punto2D{paso->dx, paso->dy};
    bicho->SetPosicion(paso->destino, paso->poligono, bicho->GetAngulo());
}

bool MotorVehiculo::PruebaDesplazamiento(Desplazamiento* paso)
{
    if (paso == nullptr) return false;
    PasoEmpujado(paso);
    if (!IsDestinoValido(paso)) return false;
    return marcaEmpuje == GetPasadaColision() || !RespondeAColision(paso);
}

bool MotorVehiculo::IsDestinoValido(Desplazamiento* paso)
{
    if (paso == nullptr || paso->poligono == nullptr) return false;
    VolumenColision* volumen = bicho != nullptr ? bicho->GetVolumenColision() : nullptr;
    if (volumen == nullptr) return filtroPoligono != nullptr && filtroPoligono(paso->poligono, this);
    return CompruebaPoligonosBajoVolumen(*volumen, paso->destino, paso->poligono, static_cast<int32_t>(paso->angulo),
                                         filtroPoligono, this, LimiteVolumen(), false);
}

bool MotorVehiculo::IsCaminoLibre(void* nodo)
{
    const auto* otro = static_cast<const Desplazamiento*>(nodo);
    return otro != nullptr && filtroPoligono != nullptr && filtroPoligono(otro->poligono, this);
}

bool MotorVehiculo::CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion,
                                              PoligonoMapa* poligono, uint32_t rumbo)
{
    if (volumen == nullptr || posicion == nullptr || filtroPoligono == nullptr) return false;
    return CompruebaPoligonosBajoVolumen(*volumen, *posicion, poligono, static_cast<int32_t>(rumbo), filtroPoligono,
                                         this, LimiteVolumen(), false);
}

// ---- Save pieces ------------------------------------------------------------------------------------------------

int32_t MotorVehiculo::GrabaCinematica(int32_t g, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(g, &rumboObjetivo, f) || GrabaCargaValor(g, &velocidadAngularMax, f) ||
                   GrabaCargaValor(g, &velocidadAngular, f) || GrabaCargaValor(g, &pasoGiro, f) ||
                   GrabaCargaValor(g, &aceleracionAngular, f) || GrabaCargaVector(g, &puntoObjetivo, f) ||
                   GrabaCargaValor(g, &velocidadVector.x, f) || GrabaCargaValor(g, &velocidadVector.y, f)
               ? 1
               : 0;
}

int32_t MotorVehiculo::GrabaEmpujes(int32_t g, FlujoGrabaCarga* f)
{
    int32_t reservado[3] = {0, 0, 0};
    if (GrabaCargaValor(g, &inercia, f) || GrabaCargaValor(g, &sumaEmpujes.x, f) ||
        GrabaCargaValor(g, &sumaEmpujes.y, f) || GrabaCargaValor(g, &numEmpujes, f))
        return 1;
    for (int32_t& r : reservado)
        if (GrabaCargaValor(g, &r, f)) return 1;
    return !g && numEmpujes < 0 ? 1 : 0;
}

int32_t MotorVehiculo::GrabaTransfer(int32_t g, FlujoGrabaCarga* f)
{
    return GrabaCargaPunteroPoligono(g, &transferPendiente, f) || GrabaCargaValor(g, &transferArmado, f) ? 1 : 0;
}

bool MotorVehiculo::EstadosValidos(int32_t maximo) const
{
    return estadoVehiculo >= 0 && estadoVehiculo <= maximo && estadoAntesPausa >= 0 && estadoAntesPausa <= maximo;
}

bool IsMotorEnMarchaAtras(Motor* motor)
{
    const auto* vehiculo = dynamic_cast<const MotorVehiculo*>(motor);
    return vehiculo != nullptr && vehiculo->IsMarchaAtras();
}
