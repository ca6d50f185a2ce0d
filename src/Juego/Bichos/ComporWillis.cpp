#include "Juego/Bichos/ComporWillis.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Bichos/Habitaculo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/MarchaAtrasMotor.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/Motor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr char ETIQUETA_WILLIS[4] = {'W', 'I', 'L', 'L'};
// The car leaves the world lists when it starts out of the world.
constexpr uint32_t ENTIDAD_FANTASMA_WILLIS = 0x4000000;
constexpr uint16_t LISTAS_TODAS_WILLIS = 511;
// A wreck keeps ticking (every list but the executed one) when it disappears, else it only
// leaves the selectable and visible lists.
constexpr uint16_t LISTAS_RESTO_WILLIS = 447;
constexpr uint16_t LISTAS_SELE_VISI_WILLIS = 5;

int32_t EtiquetaWillis(int32_t d, FlujoGrabaCarga* f)
{
    char leida[4];
    std::memcpy(leida, ETIQUETA_WILLIS, 4);
    return GrabaCargaBytes(f, d, leida, 4);
}

int32_t CodigoModelo(const char* nombre)
{
    const char* const modelos[3] = {"WILLIS", "KUBEL", "SCOUT"};
    for (int32_t i = 0; i < 3; ++i)
        if (std::strcmp(nombre, modelos[i]) == 0) return i;
    return -1;
}

uint32_t AnguloBinario(float grados) { return uint32_t(int64_t(double(grados) * 4294967296.0 / 360.0)); }

}  // namespace

ComporWillis::~ComporWillis()
{
    Libera();
    DestruyeBase();
}

void ComporWillis::Vacia()
{
    empiezaFantasma = 0;
    for (float& v : velocidades) v = 0.0f;
    giro = 0;
    controlManual = 0;
    eleccionVelocidad = 0;
    tipoReceptor = 0;
    receptor = nullptr;
    marchaAtras = 0;
    ultimaPosicion = Vector3D{};
    ultimoAngulo = 0;
    cuentaBajada = ticksBajada = 0;
    bajadaPendiente = bajaANormal = 0;
    vivo = muriendo = 0;
    estadoPausa = 0;
    marchaAtrasPausa = 0;
    railes = 0;
    registro = RegistroVehiculo{};
    comienzaArrancado = esperaQuieto = ultimoQuieto = 0;
    cuentaQuieto = 0;
    estropeado = desapareceAlMorir = 0;
}

uint8_t ComporWillis::Libera()
{
    if (inicializado) {
        estados.LiberaSonidos();
        delete receptor;
        receptor = nullptr;
    }
    return Compor::Libera();
}

int32_t ComporWillis::Inicializa(const NodoDatos* nodo)
{
    Libera();
    Vacia();
    if (Compor::Inicializa(nodo) != 0 || nodo == nullptr) return 1;
    char texto[101] = {};
    nodo->GetCadena("TIPO_EXACTO", texto, sizeof texto, "");
    registro.codigo = CodigoModelo(texto);
    ticksBajada = nodo->GetInt("TICKS_PETICION_LARGA_A_CORTA", 0);
    railes = nodo->GetInt("RAILES", 0) != 0 ? 1 : 0;
    comienzaArrancado = nodo->GetBool("COMIENZAARRANCADO", false) ? 1 : 0;
    estropeado = nodo->GetBool("ESTROPEADO", false) ? 1 : 0;
    empiezaFantasma = nodo->GetBool("EMPIEZA_FANTASMA", false) ? 1 : 0;
    desapareceAlMorir = nodo->GetBool("DESAPARECE_AL_MORIR", false) ? 1 : 0;
    bool bien = registro.codigo >= 0;
    const NodoDatos* vel = nodo->GetHijo("VEL");
    if (vel == nullptr) bien = false;
    if (bien) {
        velocidades[0] = vel->GetFloat("NORMAL", 0.0f);
        velocidades[1] = vel->GetFloat("RAPIDA", 0.0f);
        velocidades[2] = vel->GetFloat("SUPER_RAPIDA", 0.0f);
        giro = AnguloBinario(vel->GetFloat("GIRO", 0.0f));
        nodo->GetCadena("TIPO_RECEPCION_IMPACTO", texto, sizeof texto, "");
        receptor = CreaReceptorImpactos(texto);
        bien = receptor != nullptr && receptor->Inicializa(nodo->GetHijo("RECEPTOR_IMPACTOS")) == 0;
    }
    if (bien) tipoReceptor = receptor->tipo;
    bien = bien && estados.Configura(nodo->GetHijo("GESTOR_ESTADOS")) == 0;
    // The car's animation and passenger managers are not part of this behaviour yet: a
    // definition that asks for them is refused rather than run without them.
    bien = bien && nodo->GetHijo("GESTOR_ANIMACIONES") == nullptr && nodo->GetHijo("GESTOR_PASAJEROS") == nullptr;
    if (!bien) {
        estados.LiberaSonidos();
        delete receptor;
        receptor = nullptr;
        Compor::Libera();
        return 1;
    }
    vivo = 1;
    return 0;
}

int32_t ComporWillis::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    dueno->SetTipoCompor(TIPO_COMPOR_VEHICULO, &registro);
    registro.dueno = dueno;
    if (receptor != nullptr && receptor->SetDueno(dueno) != 0) return 1;
    return estados.SetDueno(dueno) != 0 ? 1 : 0;
}

void ComporWillis::QuitaDueno()
{
    if (dueno != nullptr) dueno->SetTipoCompor(0, nullptr);
    Compor::QuitaDueno();
    if (receptor != nullptr) receptor->QuitaDueno();
    estados.QuitaDueno();
    registro.dueno = nullptr;
}

Motor* ComporWillis::GetMotorDueno() const { return dueno != nullptr ? dueno->GetMotor() : nullptr; }

OcupacionPlaza* ComporWillis::GetConductor() const
{
    Habitaculo* h = dueno != nullptr ? dueno->GetHabitaculo() : nullptr;
    return h != nullptr ? h->GetConductor() : nullptr;
}

void ComporWillis::PonAnimacionConductor(OcupacionPlaza* conductor, bool atras)
{
    if (conductor == nullptr || conductor->asiento == nullptr || !conductor->asiento->pintar) return;
    if (conductor->pasajero == nullptr || dueno->GetHabitaculo() == nullptr) return;
    const int32_t animacion = dueno->GetHabitaculo()->GetAnimacionConducir(atras ? 1 : 0);
    if (animacion >= 0) conductor->pasajero->PonAnimacion(animacion, -1.0f, 1.0f);
}

void ComporWillis::PostActualiza()
{
    if (!inicializado || dueno == nullptr) return;
    if (comienzaArrancado) estados.CambiaEstado(ST_ARRANCANDO);
    if (empiezaFantasma) {
        QuitaBichoListasMundo(dueno, dueno->GetBitsListas());
        dueno->SetColorLibreta(0);
        dueno->SetEstado(PALABRA_ENTIDAD, dueno->GetEstado(PALABRA_ENTIDAD) | ENTIDAD_FANTASMA_WILLIS);
        dueno->SetVisible(0);
    }
}

void ComporWillis::CompruebaMarchaAtras(OcupacionPlaza* conductor)
{
    if (railes) return;
    const uint8_t atras = IsMotorEnMarchaAtras(GetMotorDueno()) ? 1 : 0;
    const int32_t estado = estados.GetEstado();
    if (estado >= ST_MOVIENDOSE && estado <= ST_MOVIENDOSE_SUPER_RAPIDO) {
        if (atras != marchaAtras) PonAnimacionConductor(conductor, atras != 0);
        marchaAtras = atras;
        return;
    }
    if (conductor == nullptr) return;
    if (atras != marchaAtras && atras) PonAnimacionConductor(conductor, true);
    marchaAtras = atras;
}

void ComporWillis::PruebaQuietud()
{
    if (dueno == nullptr) return;
    const Vector3D p = dueno->GetPosicion();
    const uint32_t a = uint32_t(dueno->GetAngulo());
    const bool quieto = p.x == ultimaPosicion.x && p.y == ultimaPosicion.y && p.z == ultimaPosicion.z &&
                        a == ultimoAngulo && estados.IsMotorEnReposo();
    ultimaPosicion = p;
    ultimoAngulo = a;
    bool resultado = false;
    if (quieto && !ultimoQuieto && !esperaQuieto) {
        esperaQuieto = 1;
        cuentaQuieto = TICKS_QUIETO;
    } else if (esperaQuieto) {
        if (!quieto) {
            esperaQuieto = 0;
        } else if (cuentaQuieto > 0) {
            --cuentaQuieto;
        } else {
            esperaQuieto = 0;
            resultado = true;
        }
    } else {
        resultado = quieto;
    }
    dueno->SetSinResaltado(resultado ? 1 : 0);
    ultimoQuieto = resultado ? 1 : 0;
}

void ComporWillis::Actualiza()
{
    if (!inicializado || dueno == nullptr) return;
    OcupacionPlaza* conductor = GetConductor();
    Motor* motor = GetMotorDueno();
    if (vivo) {
        const int32_t estado = estados.GetEstado();
        const bool moviendose = estado >= ST_MOVIENDOSE && estado <= ST_MOVIENDOSE_SUPER_RAPIDO;
        if ((motor == nullptr || !motor->IsMoviendose()) && !railes && moviendose) {
            if (conductor != nullptr) {
                estados.CambiaEstado(ST_RALENTI);
                bajadaPendiente = 0;
                if (marchaAtras) PonAnimacionConductor(conductor, false);
            }
            marchaAtras = 0;
        } else if (motor != nullptr && motor->IsMoviendose()) {
            CompruebaMarchaAtras(conductor);
        }
        estados.Actualiza();
        if (bajadaPendiente && --cuentaBajada <= 0) {
            estados.CambiaEstado(bajaANormal ? ST_MOVIENDOSE : ST_MOVIENDOSE_RAPIDO);
            bajadaPendiente = 0;
        }
    } else if (muriendo) {
        // The wreck has no destruction animation of its own: it is over at once.
        if (desapareceAlMorir) QuitaBichoListasMundo(dueno, LISTAS_TODAS_WILLIS);
        muriendo = 0;
    }
    PruebaQuietud();
    registro.enMovimiento = motor != nullptr && std::fabs(motor->GetModuloVelocidad()) > 0.5f ? 1 : 0;
}

void ComporWillis::Teclas(const uint8_t* teclas)
{
    uint32_t bits = (teclas[0] ? CONTROL_GIRA_IZQUIERDA : 0u) | (teclas[1] ? CONTROL_GIRA_DERECHA : 0u) |
                    (teclas[2] ? CONTROL_ADELANTE : 0u) | (teclas[3] ? CONTROL_ATRAS : 0u);
    if (bits == 0) return;
    if (estados.GetEstado() == ST_APAGANDO) return;
    eleccionVelocidad = teclas[5] ? 1 : teclas[6] ? 2 : 0;
    Motor* motor = GetMotorDueno();
    if ((teclas[2] != 0) != (teclas[3] != 0)) {
        const bool enMarcha = motor != nullptr && motor->IsMoviendose();
        if (!enMarcha) marchaAtras = teclas[2] ? 1 : 0;
        if (!bajadaPendiente) {
            cuentaBajada = ticksBajada;
            bajadaPendiente = 1;
            if (!teclas[5] && estados.GetEstado() == ST_MOVIENDOSE_RAPIDO) {
                bajaANormal = 1;
            } else if (!teclas[6] && estados.GetEstado() == ST_MOVIENDOSE_SUPER_RAPIDO) {
                bajaANormal = 0;
            } else {
                bajadaPendiente = 0;
                const int32_t pedidos[3] = {ST_MOVIENDOSE, ST_MOVIENDOSE_RAPIDO, ST_MOVIENDOSE_SUPER_RAPIDO};
                estados.CambiaEstado(pedidos[eleccionVelocidad]);
            }
        }
    }
    if (eleccionVelocidad == 1) bits += 0x40;
    if (eleccionVelocidad == 2) bits += 0x80;
    if (motor != nullptr) motor->ControlManual(bits);
}

void ComporWillis::OrdenMotor(int32_t orden)
{
    OcupacionPlaza* conductor = GetConductor();
    switch (orden) {
    case 0: estados.CambiaEstado(ST_MOVIENDOSE); break;
    case 1: estados.CambiaEstado(ST_MOVIENDOSE_RAPIDO); break;
    case 3:
        estados.CambiaEstado(ST_RALENTI);
        PonAnimacionConductor(conductor, false);
        break;
    case 4:
        estadoPausa = estados.GetEstado();
        marchaAtrasPausa = marchaAtras;
        estados.CambiaEstado(ST_RALENTI);
        PonAnimacionConductor(conductor, false);
        break;
    case 5:
        estados.CambiaEstado(estadoPausa);
        PonAnimacionConductor(conductor, marchaAtrasPausa != 0);
        break;
    default: break;
    }
}

void ComporWillis::Impacto(void* parametro)
{
    if (receptor == nullptr || parametro == nullptr) return;
    receptor->RecibeImpacto(*static_cast<const ImpactoBicho*>(parametro));
    if (!vivo || !receptor->IsDestruido()) return;
    vivo = 0;
    muriendo = 1;
    if (Habitaculo* h = dueno->GetHabitaculo()) h->Inutiliza();
    dueno->SetEstado(PALABRA_ENTIDAD, dueno->GetEstado(PALABRA_ENTIDAD) | 1u);
    if (Motor* motor = GetMotorDueno()) motor->Inmoviliza();
    dueno->SetColorLibreta(0);
    estados.CambiaEstado(ST_INACTIVO);
    QuitaBichoListasMundo(dueno, desapareceAlMorir ? LISTAS_RESTO_WILLIS : LISTAS_SELE_VISI_WILLIS);
    dueno->SetBando(BANDO_NEUTRAL);
}

void ComporWillis::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!inicializado || dueno == nullptr) return;
    switch (codigo) {
    case EVENTO_IMPACTO:
        if (vivo) Impacto(parametro);
        break;
    case EVENTO_PARA: {
        if (!vivo || estropeado) break;
        if (Motor* motor = GetMotorDueno()) motor->Para();
        const int32_t estado = estados.GetEstado();
        if (estado < ST_MOVIENDOSE || estado > ST_MOVIENDOSE_SUPER_RAPIDO) break;
        eleccionVelocidad = 0;
        if (OcupacionPlaza* conductor = GetConductor()) {
            estados.CambiaEstado(ST_RALENTI);
            PonAnimacionConductor(conductor, false);
        }
        marchaAtras = 0;
        break;
    }
    case EVENTO_TECLAS:
        if (vivo && !estropeado && parametro != nullptr) Teclas(static_cast<const uint8_t*>(parametro));
        break;
    case EVENTO_ORDEN_MOTOR:
        if (vivo && !estropeado && parametro != nullptr) OrdenMotor(*static_cast<const int32_t*>(parametro));
        break;
    case EVENTO_SENTADO: {
        if (!vivo || estropeado || dueno->GetFantasma() || parametro == nullptr) break;
        Habitaculo* h = dueno->GetHabitaculo();
        if (h != nullptr && h->AdmiteBicho(static_cast<const Bicho*>(parametro)) && estados.GetEstado() == ST_INACTIVO)
            estados.CambiaEstado(ST_ARRANCANDO);
        break;
    }
    case EVENTO_PLAZA_DEJADA: {
        if (!vivo || parametro == nullptr) break;
        const auto* ocupacion = static_cast<const OcupacionPlaza*>(parametro);
        if (ocupacion->asiento != nullptr && ocupacion->asiento->conductor && estados.GetEstado() != ST_INACTIVO)
            estados.CambiaEstado(ST_APAGANDO);
        break;
    }
    case EVENTO_REPARA:
        if (vivo) estropeado = 0;
        break;
    default: break;
    }
}

int32_t ComporWillis::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    int32_t gestorAnimaciones = 0;
    int32_t gestorPasajeros = 0;
    bool bien = EtiquetaWillis(d, f) == 0 && GrabaCargaValor(d, &empiezaFantasma, f) == 0 &&
                GrabaCargaValores(d, f, &velocidades[0], &velocidades[1], &velocidades[2], &giro, &controlManual,
                                  &eleccionVelocidad, &tipoReceptor, &marchaAtras, &gestorAnimaciones) == 0;
    // This car holds no animation or passenger manager: a save that says otherwise is refused.
    bien = bien && gestorAnimaciones == 0 && GrabaCargaVector(d, &ultimaPosicion, f) == 0 &&
           GrabaCargaValores(d, f, &ultimoAngulo, &gestorPasajeros) == 0 && gestorPasajeros == 0;
    bien = bien && estados.Graba(d, f) == 0;
    bien =
        bien && GrabaCargaValores(d, f, &cuentaBajada, &ticksBajada, &bajadaPendiente, &bajaANormal, &vivo, &muriendo,
                                  &estadoPausa, &marchaAtrasPausa, &railes, &registro.codigo, &registro.enMovimiento,
                                  &esperaQuieto, &cuentaQuieto, &ultimoQuieto, &estropeado, &desapareceAlMorir) == 0;
    if (bien && d == CARGA) {
        bien = registro.codigo >= 0 && registro.codigo < 3 && eleccionVelocidad >= 0 && eleccionVelocidad < 3 &&
               estadoPausa >= ST_INACTIVO && estadoPausa <= ST_APAGANDO && cuentaQuieto >= 0 &&
               cuentaQuieto <= TICKS_QUIETO;
        receptor = bien ? CreaReceptorImpactos(tipoReceptor == RECEPTOR_ENERGIA  ? "ENERGIA"
                                               : tipoReceptor == RECEPTOR_EXACTO ? "EXACTO"
                                                                                 : "")
                        : nullptr;
        bien = receptor != nullptr;
        if (bien) {
            dueno->SetTipoCompor(TIPO_COMPOR_VEHICULO, &registro);
            registro.dueno = dueno;
            estados.SetDueno(dueno);
        }
    }
    bien = bien && receptor != nullptr && receptor->Serializa(d, f) == 0;
    return bien && EtiquetaWillis(d, f) == 0 ? 0 : 1;
}

int32_t ComporWillis::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Libera();
        Vacia();
    }
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (direccion == CARGA) Compor::Libera();
        return 1;
    }
    if (!inicializado) return 0;
    if (SerializaCampos(direccion, flujo) == 0) return 0;
    if (direccion == CARGA) {
        estados.LiberaSonidos();
        delete receptor;
        receptor = nullptr;
        if (dueno != nullptr) dueno->SetTipoCompor(0, nullptr);
        Compor::Libera();
    }
    return 1;
}
