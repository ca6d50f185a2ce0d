#include "Juego/Motores/CarasMotor.h"

#include <cstring>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Registros/RegistroMotor.h"

namespace {

bool IsMotores(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_MOTORES) == 0; }
bool IsMotoresONavegacion(const char* dueno)
{
    return IsMotores(dueno) || (dueno != nullptr && std::strcmp(dueno, PARTE_NAVEGACION) == 0);
}

bool IsEscenografia(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_ESCENOGRAFIA) == 0; }

Motor* MotorDe(const Bicho* bicho) { return bicho != nullptr ? bicho->GetMotor() : nullptr; }

}  // namespace

// ---- The motor of a bicho ------------------------------------------------------------------------

Motor* ServiciosBichoJuego::CreaMotor(const char* clase) { return RegistroMotor::CreaPorNombre(clase); }

int32_t ServiciosBichoJuego::ConfiguraMotor(Motor* motor, const NodoDatos* nodo, Bicho* bicho)
{
    return motor != nullptr ? motor->Configura(nodo, bicho) : 1;
}

void ServiciosBichoJuego::IniciaMotor(Motor* motor)
{
    if (motor != nullptr) motor->Recoloca();
}

void ServiciosBichoJuego::InicioTickMotor(Motor* motor)
{
    if (motor != nullptr) motor->InicioTick();
}

void ServiciosBichoJuego::TrasCargaMotor(Motor* motor)
{
    // Both the bicho's own after-load step and the world's run it: it re-applies graphics and
    // finds again, once, what the motor saved by position.
    if (motor == nullptr) return;
    motor->ReaplicaGraficos();
    motor->ActualizaDestinoRuta();
}

bool ServiciosBichoJuego::IsSueloMarcadoMotor(Motor* motor)
{
    return motor != nullptr && motor->IsSobrePoligonoEspecial();
}

bool ServiciosBichoJuego::ChocaMotorConBicho(Motor* motor, const Vector3D& posicion, PoligonoMapa* poligono,
                                             uint32_t angulo, Bicho* otro, const Vector3D& posicionOtro,
                                             uint32_t anguloOtro)
{
    if (motor == nullptr) return true;
    Desplazamiento paso;
    paso.angulo = angulo;
    paso.destino = posicion;
    paso.poligono = poligono;
    return motor->ColisionaVolumenes(&paso, otro, &posicionOtro, anguloOtro);
}

void ServiciosBichoJuego::DestruyeMotor(Motor* motor) { delete motor; }

// ---- The saved motor ----------------------------------------------------------------------------

bool ServiciosGrabaBichoJuego::IsParteLlena(const char* dueno) const { return IsMotores(dueno); }

const char* ServiciosGrabaBichoJuego::GetNombreClase(ParteGrabada tipo, const void* parte)
{
    if (tipo == PARTE_MOTOR)
        return parte != nullptr ? RegistroMotor::GetNombreDeObjeto(static_cast<const Motor*>(parte)) : nullptr;
    return ServiciosGrabaBicho::GetNombreClase(tipo, parte);
}

int32_t ServiciosGrabaBichoJuego::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                        Bicho* bicho)
{
    if (tipo != PARTE_MOTOR) return ServiciosGrabaBicho::Graba(tipo, direccion, flujo, parte, bicho);
    return parte != nullptr ? static_cast<Motor*>(parte)->Serializa(direccion, flujo) : 1;
}

// ---- Placement ------------------------------------------------------------------------------------

bool ServiciosColocacionJuego::IsParteLlena(const char* dueno) const
{
    return IsMotores(dueno) || (dueno != nullptr && std::strcmp(dueno, PARTE_ESCALAS) == 0);
}

Bicho* ServiciosColocacionJuego::GetExtremoEnlazadoEscala(const Bicho* escala)
{
    const ComporEscala* c = GetComporEscala(escala);
    if (c == nullptr || !c->IsInicializado() || c->escalada.portatil == 0) return nullptr;
    // Hung from a window it leads where the window is; set against a wall, where it stands.
    return c->escalada.sujeta != 0 && c->escalada.portador != nullptr ? c->escalada.portador : c->escalada.propioBicho;
}

bool ServiciosColocacionJuego::IrAPosicionEscenario(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono,
                                                    uint32_t angulo)
{
    Motor* motor = MotorDe(bicho);
    return motor != nullptr && motor->SituaEnPosicion(poligono, &posicion, angulo, true);
}

void ServiciosColocacionJuego::IrAObjetoEscenario(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono,
                                                  uint32_t angulo, Bicho* /*objeto*/)
{
    if (Motor* motor = MotorDe(bicho)) motor->IrAPosicionEscenario(poligono, &posicion, angulo, true, 0);
}

int32_t ServiciosColocacionJuego::GetEstadoMovimiento(Bicho* bicho)
{
    Motor* motor = MotorDe(bicho);
    return motor != nullptr ? motor->GetEstadoMovimiento() : MOV_PARADO;
}

int32_t ServiciosColocacionJuego::SetEvitaBichos(Bicho* bicho, int32_t valor)
{
    Motor* motor = MotorDe(bicho);
    if (motor == nullptr) return 0;
    const int32_t antes = motor->GetOpcionRuta() ? 1 : 0;
    motor->SetOpcionRuta(valor);
    return antes;
}

// ---- A wounded or dying bicho ------------------------------------------------------------------------

bool ServiciosMuerteJuego::IsParteLlena(const char* dueno) const { return IsMotoresONavegacion(dueno); }

bool ServiciosMuerteJuego::IsPausado(Bicho* bicho)
{
    Motor* motor = MotorDe(bicho);
    return motor != nullptr && motor->IsPausado();
}

void ServiciosMuerteJuego::PausaMotor(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Pausa();
}

void ServiciosMuerteJuego::ReanudaMotor(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Reanuda();
}

void ServiciosMuerteJuego::CaeDeCanalon(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->SaltaBaranda();
}

void ServiciosMuerteJuego::CaeDeCable(Bicho* bicho, int32_t flags)
{
    if (Motor* motor = MotorDe(bicho)) motor->SueltaCable(static_cast<uint32_t>(flags));
}

void ServiciosMuerteJuego::ParaMotor(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Para();
}

void ServiciosMuerteJuego::Inmoviliza(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Inmoviliza();
}

void ServiciosMuerteJuego::Desinmoviliza(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Desinmoviliza();
}

int32_t ServiciosMuerteJuego::GetEstadoMovimiento(Bicho* bicho)
{
    Motor* motor = MotorDe(bicho);
    return motor != nullptr ? motor->GetEstadoMovimiento() : MOV_PARADO;
}

int32_t ServiciosMuerteJuego::GetAnimacionActual(Bicho* bicho)
{
    // The one-shot the motor asked for; a motor that asks for none answers -1.
    Motor* motor = MotorDe(bicho);
    return motor != nullptr ? motor->GetAnimacionActual() : -1;
}

bool ServiciosMuerteJuego::IsAnimacionTerminada(Bicho* bicho)
{
    if (MotorDe(bicho) == nullptr) return false;
    const Animador* animador = bicho->GetAnimador();
    const int32_t actual = GetAnimacionActual(bicho);
    // Nothing left to play: no animator, no animation, or the animator has gone on to another.
    if (animador == nullptr || actual < 0 || animador->GetAnimacionActual() != actual) return true;
    return animador->IsAnimacionTerminada();
}

// A pedestrian's wound animation may play over a state that leaves the body's animation free.
bool ServiciosMuerteJuego::MotorAdmiteAnimacionHerido(Bicho* bicho)
{
    auto* peaton = dynamic_cast<MotorPeaton*>(MotorDe(bicho));
    return peaton != nullptr && peaton->IsInterrumpible();
}

// A revived pedestrian rests again.
void ServiciosMuerteJuego::RestauraEstadoFisico(Bicho* bicho)
{
    if (auto* peaton = dynamic_cast<MotorPeaton*>(MotorDe(bicho))) peaton->PasaAReposo();
}

void ServiciosMuerteJuego::MuereEnAgua(Bicho* bicho)
{
    if (Motor* motor = MotorDe(bicho)) motor->Ahogarse();
}

void ServiciosMuerteJuego::AsientaCuerpo(Bicho* bicho)
{
    if (auto* peaton = dynamic_cast<MotorPeaton*>(MotorDe(bicho))) peaton->AsientaCuerpo();
}

int32_t ServiciosMuerteJuego::GetEstadoGestor(GestorMovimiento* gestor)
{
    return gestor != nullptr ? gestor->GetEstado() : GM_INACTIVO;
}

void ServiciosMuerteJuego::CancelaGestor(GestorMovimiento* gestor)
{
    if (gestor != nullptr) gestor->Cancela();
}

void ServiciosMuerteJuego::PausaGestor(GestorMovimiento* gestor)
{
    if (gestor != nullptr) gestor->Pausa();
}

void ServiciosMuerteJuego::ReanudaGestor(GestorMovimiento* gestor)
{
    if (gestor != nullptr) gestor->Reanuda();
}

bool ServiciosMuerteJuego::AdmiteAnimacionHerido(GestorMovimiento* gestor)
{
    return gestor == nullptr || gestor->IsAnimacionHeridoAdmitida();
}

void ServiciosMuerteJuego::IrAPosicion(GestorMovimiento* gestor, const Vector3D& punto, PoligonoMapa* poligono,
                                       float velocidad, int32_t corre, int32_t postura, int32_t opcionSigue,
                                       int32_t clase)
{
    if (gestor != nullptr)
        gestor->IrAPosicion({punto.x, punto.y, punto.z, poligono}, velocidad, uint8_t(corre), postura,
                            uint8_t(opcionSigue), clase, 0);
}

// ---- Watching, shooting, riding ---------------------------------------------------------------------

bool ServiciosVigiladorJuego::IsParteLlena(const char* dueno) const
{
    return IsMotoresONavegacion(dueno) || IsEscenografia(dueno);
}

uint32_t ServiciosVigiladorJuego::GetAnguloVentanaEnUso(Bicho* bicho)
{
    uint32_t angulo = 0;
    if (bicho != nullptr) bicho->GetAnguloVentanaEnUso(angulo);
    return angulo;
}

void ServiciosVigiladorJuego::SetMotorEvitaBichos(Bicho* bicho, int32_t valor)
{
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(valor);
}

int32_t ServiciosVigiladorJuego::GetEstadoGestor(GestorMovimiento* gestor)
{
    return gestor != nullptr ? gestor->GetEstado() : GM_INACTIVO;
}

bool ServiciosVigiladorJuego::IsPasoEsperaGiro(GestorMovimiento* gestor)
{
    return gestor != nullptr && gestor->IsEsperandoGiro();
}

void ServiciosVigiladorJuego::GirarAngulo(GestorMovimiento* gestor, uint32_t angulo)
{
    if (gestor != nullptr) gestor->GirarAngulo(angulo, 0);
}

void ServiciosVigiladorJuego::GiraBarrido(GestorMovimiento* gestor, uint32_t angulo)
{
    if (gestor != nullptr) gestor->GiraBarrido(angulo, 0);
}

void ServiciosVigiladorJuego::GiraBarridoRapido(GestorMovimiento* gestor, uint32_t angulo)
{
    if (gestor != nullptr) gestor->GiraBarridoRapido(angulo, 0);
}

void ServiciosVigiladorJuego::CancelaGestor(GestorMovimiento* gestor)
{
    if (gestor != nullptr) gestor->Cancela();
}

bool ServiciosDisparadorJuego::IsParteLlena(const char* dueno) const
{
    return IsMotores(dueno) || IsEscenografia(dueno);
}

void ServiciosDisparadorJuego::RegistraVentana(Bicho* bicho)
{
    const EstadoLogico* estado = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    if (estado != nullptr && estado->IsEnVentana()) bicho->SetVentanaEnUso(estado->GetObjeto(), true);
}

void ServiciosDisparadorJuego::LiberaVentana(Bicho* bicho)
{
    if (bicho != nullptr) bicho->QuitaVentanaEnUso();
}

bool ServiciosDisparadorJuego::GetVelocidad(Bicho* bicho, Vector3D& velocidad)
{
    Motor* motor = MotorDe(bicho);
    if (motor == nullptr) return false;
    const Punto2D* v = motor->GetVectorVelocidad();
    velocidad = v != nullptr ? Vector3D{v->x, v->y, 0.0f} : Vector3D{};
    return true;
}

bool ServiciosPasajerosJuego::IsParteLlena(const char* dueno) const
{
    return IsMotores(dueno) || ServiciosPasajerosCabina::IsParteLlena(dueno);
}

uint32_t ServiciosPasajerosJuego::GetAnguloExtra(Motor* motor)
{
    uint32_t angulo = 0;
    if (motor != nullptr) motor->GetAnguloExtra(&angulo);
    return angulo;
}

// ---- Footprints ----------------------------------------------------------------------------------

bool ServiciosPisadasJuego::IsParteLlena(const char* dueno) const
{
    return dueno != nullptr && std::strcmp(dueno, PARTE_MOTOR_PEATON) == 0;
}

int32_t ServiciosPisadasJuego::GetEstadoMovimiento(const Bicho* bicho)
{
    return dynamic_cast<MotorPeaton*>(MotorDe(bicho)) != nullptr ? bicho->GetEstadoFisico() : -1;
}

float ServiciosPisadasJuego::GetVelocidadMotor(const Bicho* bicho)
{
    Motor* motor = MotorDe(bicho);
    return motor != nullptr ? motor->GetModuloVelocidad() : 0.0f;
}

uint32_t ServiciosPisadasJuego::GetFlags2(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetEstado(PALABRA_CRIATURA_2) : 0;
}
