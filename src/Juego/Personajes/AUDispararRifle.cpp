#include "Juego/Personajes/AUDispararRifle.h"

#include <strings.h>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

// The interaction kind of a rifle shot.
constexpr int32_t INTERACCION_RIFLE = 2;
// Within this many degrees of the heading a target is fired at without turning.
constexpr int32_t GRADOS_SIN_GIRO = 2;
constexpr uint32_t LIMITE_SIN_GIRO = 23860929u;  // 2 degrees as a binary angle
// The capability the rifle gives while carried.
constexpr int32_t CAPACIDAD_RIFLE = 8;
// Bits of `banderasEstado`.
constexpr uint32_t ESTADO_DESENFUNDANDO = 0x8000u;
constexpr uint32_t ESTADO_CON_RIFLE = 0x20000u;
constexpr int32_t MODO_ESCALA_ESCALANDO = 2;

// The animations by use (draw, fire, holster) and posture column (standing, crouched, pole).
constexpr int32_t ANIMACIONES[3][3] = {
    {ANIM_DESENFUNDAR_FUSIL, ANIM_DESENFUNDAR_FUSIL_EN_TIERRA, ANIM_DESENFUNDAR_FUSIL_EN_POSTE},
    {ANIM_DISPARAR_FUSIL, ANIM_DISPARAR_FUSIL_EN_TIERRA, ANIM_DISPARAR_FUSIL_EN_POSTE},
    {ANIM_ENFUNDAR_FUSIL, ANIM_ENFUNDAR_FUSIL_EN_TIERRA, ANIM_ENFUNDAR_FUSIL_EN_POSTE},
};
constexpr int32_t USO_DESENFUNDAR = 0;
constexpr int32_t USO_DISPARAR = 1;
constexpr int32_t USO_ENFUNDAR = 2;

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

bool PuntoDeDummy(Dummy* d, PuntoObjeto& punto)
{
    if (d == nullptr) return false;
    punto.dueno = d->dueno;
    return d->GetPosicion(punto.posicion, punto.poligono);
}

Vector3D PuntoDe(const PosMundo& p) { return {p.x, p.y, p.z}; }

}  // namespace

AUDispararRifle::~AUDispararRifle() { Reinicia(); }

void AUDispararRifle::ReiniciaCampos()
{
    estado = RIFLE_INACTIVO;
    pendiente = PENDIENTE_NADA;
    alturaGuardada = 0.0f;
    reservado = 0;
    peticionVista = -1;
    enVentana = 0;
    ventana = objetivo = nullptr;
    dummy = nullptr;
    posicion = PosMundo{};
}

void AUDispararRifle::Aborta()
{
    if (configurada) LimpiaEnlaces();
    configurada = 0;
}

int32_t AUDispararRifle::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUDispararRifle::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    const int32_t r = AccionUsuario::Engancha(personaje, comporUsuario);
    if (r != 0) return r;
    const VolumenColision* volumen = bicho->GetVolumenColision();
    alturaGuardada = volumen != nullptr ? volumen->GetAltura() : 0.0f;
    const char* nombre = bicho->GetNombre();
    if (!bicho->TieneObjetoDeTipo(OBJ_RIFLE_FRANCO) && nombre != nullptr &&
        (strcasecmp(nombre, "MIRELDA") == 0 || strcasecmp(nombre, "FRANCOTIRADOR") == 0))
        bicho->QuitaModeloArma("fusil");
    return r;
}

// ---- Shared steps -------------------------------------------------------------------------------

bool AUDispararRifle::IsEnPoste() const { return bicho != nullptr && bicho->GetEstadoFisico() == FST_TREPANDO; }

bool AUDispararRifle::IsArmaEnCondiciones() const
{
    const int32_t fisico = bicho->GetEstadoFisico();
    return bicho->GetVehiculo() == nullptr && bicho->TieneObjetoDeTipo(OBJ_RIFLE_FRANCO) &&
           (fisico == FST_ANDANDO || fisico == FST_AGACHADO || fisico == FST_TREPANDO);
}

int32_t AUDispararRifle::Animacion(int32_t uso) const
{
    const int32_t fisico = bicho->GetEstadoFisico();
    const int32_t columna = fisico == FST_TREPANDO ? 2 : fisico == FST_AGACHADO ? 1 : 0;
    return ANIMACIONES[uso][columna];
}

void AUDispararRifle::PonAltura(float altura)
{
    if (VolumenColision* volumen = bicho->GetVolumenColision()) volumen->altura = altura;
}

void AUDispararRifle::EmpiezaApuntar()
{
    compor->SetEnAccion(true);
    if (IsEnPoste()) {
        if (Motor* m = MotorDe(bicho)) m->PreparaDisparoEnPalo();
    }
    compor->PonAnimacion(Animacion(USO_DESENFUNDAR));
}

void AUDispararRifle::Gira(const Vector3D& punto)
{
    if (IsEnPoste()) {
        const Vector3D& p = bicho->GetPosicion();
        if (Motor* m = MotorDe(bicho)) m->GiraHacia(AnguloBinarioDe(punto.x - p.x, punto.y - p.y));
    } else {
        compor->EncararPunto(punto);
    }
}

bool AUDispararRifle::GiroTerminado()
{
    if (IsEnPoste()) return EstadoDelMotor(bicho) != MOV_EN_CURSO;
    return compor->GetEstadoMovimiento() != GM_EN_CURSO;
}

void AUDispararRifle::QuitaVistaVentana()
{
    if (!enVentana) return;
    S().QuitaPeticionVista(peticionVista);
    peticionVista = -1;
    enVentana = 0;
}

void AUDispararRifle::EmpiezaEnfundar()
{
    compor->PonAnimacion(Animacion(USO_ENFUNDAR));
    reservado = 0;
    QuitaVistaVentana();
    estado = RIFLE_ENFUNDANDO;
}

void AUDispararRifle::PideVistaVentana()
{
    peticionVista = S().PideVistaObjeto(bicho, PETICION_VISTA_MIRA, ventana);
    enVentana = 1;
    estado = RIFLE_EN_VENTANA;
}

bool AUDispararRifle::Dispara(Blanco blanco)
{
    const int32_t clase = GetParamAccionAliado(GetIdentidadBicho(bicho));
    switch (blanco) {
    case BLANCO_BICHO:
        if (!PuedeInteractuarConBicho(objetivo, bicho, INTERACCION_RIFLE, true)) return false;
        if (enVentana) {
            AplicaAccion64SobreBichoB(bicho, objetivo, clase, OPCION_VALIDA_ANTES, 1.0f);
        } else {
            AplicaAccion7SobreBicho(bicho, objetivo, clase, OPCION_VALIDA_ANTES, 1.0f);
        }
        break;
    case BLANCO_DUMMY: {
        PuntoObjeto punto;
        if (!PuntoDeDummy(dummy, punto) || !PuedeInteractuarConObjetivo(&punto, bicho, INTERACCION_RIFLE, true))
            return false;
        if (enVentana) {
            AplicaAccion65ConBichoD(bicho, &punto, clase, OPCION_VALIDA_ANTES, 1.0f);
        } else {
            AplicaAccion22ConBicho(bicho, &punto, clase, OPCION_VALIDA_ANTES, 1.0f);
        }
        break;
    }
    case BLANCO_POSICION: {
        const PosicionInteraccion donde{PuntoDe(posicion), posicion.poligono};
        if (!PuedeInteractuarConPunto(&donde, bicho, INTERACCION_RIFLE, true)) return false;
        if (enVentana) {
            AplicaAccion66Especial(bicho, &donde.punto, GetEscenarioDePoligono(posicion.poligono), clase,
                                   OPCION_VALIDA_ANTES, 1.0f);
        } else {
            AplicaAccion47SobrePunto(bicho, &donde.punto, clase, OPCION_VALIDA_ANTES, 1.0f);
        }
        break;
    }
    }
    GastaBalaRifleFranco(bicho);
    compor->PonAnimacion(Animacion(USO_DISPARAR));
    estado = RIFLE_DISPARANDO;
    return true;
}

// ---- Orders -------------------------------------------------------------------------------------

bool AUDispararRifle::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_DESENFUNDA_RIFLE:
    case V_ENFUNDA_ARMA:
    case V_DISPARA_RIFLE_A_BICHO:
    case V_DISPARA_RIFLE_A_POSICION:
    case V_DISPARA_RIFLE_A_DUMMY:
    case V_METE_MIRA_EN_VENTANA:
    case V_SACA_MIRA_DE_VENTANA:
    case V_APUNTA_A_DIRECCION:
    case V_DISPARA_A_BICHO_RAW:
    case V_DISPARA_A_POSICION_RAW:
    case V_DEJA_DE_IR:
    case V_PAUSA_ESCALADA_POSTE: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_DESENFUNDA_RIFLE:
        if (!bicho->TieneObjetoDeTipo(OBJ_RIFLE_FRANCO) || estado == RIFLE_DESENFUNDANDO) break;
        EmpiezaApuntar();
        // Seen from a pole only while nobody harasses the character: a character without harassment
        // counters has a third counter of 0.
        if (IsEnPoste() && (bicho->GetBitsListas() & LISTA_VISI) != 0 &&
            (bicho->GetContadoresAcoso() == nullptr || !bicho->GetContadoresAcoso()->IsContadorC()))
            QuitaBichoListasMundo(bicho, LISTA_VISI);
        estado = RIFLE_DESENFUNDANDO;
        SeleccionaObjetoDeTipo(bicho, OBJ_RIFLE_FRANCO, true);
        AceptaOrden(bicho, VOZ_EMPEZAR);
        break;
    case V_ENFUNDA_ARMA:
        if (estado != RIFLE_ENFUNDANDO) EmpiezaEnfundar();
        break;
    case V_DEJA_DE_IR:
    case V_PAUSA_ESCALADA_POSTE:
        if (estado == RIFLE_ENFUNDANDO) {
            Finaliza(FIN_PROPIO);
        } else {
            EmpiezaEnfundar();
        }
        break;
    case V_SACA_MIRA_DE_VENTANA:
        if (!enVentana) break;
        QuitaVistaVentana();
        ventana = nullptr;
        estado = RIFLE_LISTO;
        break;
    case V_APUNTA_A_DIRECCION: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (estado != RIFLE_DESENFUNDANDO && estado != RIFLE_LISTO && estado != RIFLE_GIRANDO) break;
        if (pendiente != PENDIENTE_NADA || p == nullptr || p->pos.poligono == nullptr ||
            GetEscenarioDePoligono(p->pos.poligono) != bicho->GetEscenario())
            break;
        Gira(PuntoDe(p->pos));
        if (estado != RIFLE_DESENFUNDANDO) estado = RIFLE_GIRANDO;
        break;
    }
    case V_DISPARA_RIFLE_A_BICHO:
    case V_DISPARA_A_BICHO_RAW: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        pendiente = PENDIENTE_NADA;
        Bicho* c = p != nullptr ? p->bicho : nullptr;
        if (c == nullptr) break;
        if (estado == RIFLE_EN_VENTANA || estado == RIFLE_DESENFUNDANDO || estado == RIFLE_LISTO ||
            estado == RIFLE_GIRANDO || estado == RIFLE_INACTIVO)
            objetivo = c;
        OrdenDisparo(BLANCO_BICHO, AnguloABicho(bicho, c, GRADOS_SIN_GIRO), RIFLE_GIRANDO_A_BICHO, c->GetPosicion());
        break;
    }
    case V_DISPARA_RIFLE_A_POSICION:
    case V_DISPARA_A_POSICION_RAW: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        pendiente = PENDIENTE_NADA;
        if (p == nullptr || p->pos.poligono == nullptr) break;
        if (estado == RIFLE_EN_VENTANA || estado == RIFLE_DESENFUNDANDO || estado == RIFLE_LISTO ||
            estado == RIFLE_GIRANDO || estado == RIFLE_INACTIVO)
            posicion = p->pos;
        const Vector3D punto = PuntoDe(p->pos);
        OrdenDisparo(BLANCO_POSICION, PuntoEnAnguloDeBicho(bicho, punto, LIMITE_SIN_GIRO), RIFLE_GIRANDO_A_POSICION,
                     punto);
        break;
    }
    case V_DISPARA_RIFLE_A_DUMMY: {
        const ParametrosDummy* p = orden->Get<ParametrosDummy>();
        pendiente = PENDIENTE_NADA;
        Dummy* d = p != nullptr ? p->dummy : nullptr;
        if (d == nullptr) break;
        if (estado == RIFLE_EN_VENTANA || estado == RIFLE_DESENFUNDANDO || estado == RIFLE_LISTO ||
            estado == RIFLE_GIRANDO || estado == RIFLE_INACTIVO)
            dummy = d;
        PuntoObjeto punto;
        const bool situado = PuntoDeDummy(d, punto);
        OrdenDisparo(BLANCO_DUMMY, situado && PuntoEnAnguloDeBicho(bicho, punto.posicion, LIMITE_SIN_GIRO),
                     RIFLE_GIRANDO_A_DUMMY, punto.posicion);
        break;
    }
    case V_METE_MIRA_EN_VENTANA: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        pendiente = PENDIENTE_NADA;
        if (p != nullptr && p->bicho != nullptr) OrdenVentana(p->bicho);
        break;
    }
    default: break;
    }
    return true;
}

void AUDispararRifle::OrdenDisparo(Blanco blanco, bool enAngulo, int32_t estadoGiro, const Vector3D& punto)
{
    switch (estado) {
    case RIFLE_EN_VENTANA: Dispara(blanco); break;
    case RIFLE_DESENFUNDANDO:
    case RIFLE_LISTO:
    case RIFLE_GIRANDO:
        if (enAngulo) {
            Dispara(blanco);
        } else {
            Gira(punto);
            estado = estadoGiro;
        }
        break;
    case RIFLE_DISPARANDO: RechazaOrden(bicho, VOZ_RECHAZO); break;
    case RIFLE_INACTIVO:
        SeleccionaObjetoDeTipo(bicho, OBJ_RIFLE_FRANCO, true);
        EmpiezaApuntar();
        estado = RIFLE_DESENFUNDANDO;
        Dispara(blanco);
        break;
    default: break;
    }
}

void AUDispararRifle::OrdenVentana(Bicho* nueva)
{
    switch (estado) {
    case RIFLE_DESENFUNDANDO:
        ventana = nueva;
        pendiente = PENDIENTE_VENTANA;
        break;
    case RIFLE_LISTO:
    case RIFLE_GIRANDO:
        if (!PuedeUsarVentana(nueva, bicho, true)) break;
        ventana = nueva;
        if (IsEnPoste() || PuntoEnAnguloDeBicho(bicho, ventana->GetPosicion(), LIMITE_SIN_GIRO)) {
            PideVistaVentana();
        } else {
            Gira(ventana->GetPosicion());
            estado = RIFLE_GIRANDO_A_VENTANA;
        }
        break;
    case RIFLE_INACTIVO:
        if (!PuedeUsarVentana(nueva, bicho, true)) break;
        ventana = nueva;
        if (IsEnPoste()) {
            PideVistaVentana();
            break;
        }
        compor->SetEnAccion(true);
        compor->PonAnimacion(Animacion(USO_DESENFUNDAR));
        Gira(ventana->GetPosicion());
        SeleccionaObjetoDeTipo(bicho, OBJ_RIFLE_FRANCO, true);
        pendiente = PENDIENTE_VENTANA;
        estado = RIFLE_DESENFUNDANDO;
        break;
    default: break;
    }
}

bool AUDispararRifle::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (bicho != nullptr && (estado == RIFLE_DESENFUNDANDO || estado == RIFLE_DISPARANDO || estado == RIFLE_LISTO ||
                             estado == RIFLE_ENFUNDANDO)) {
        if (Motor* m = MotorDe(bicho)) m->AbandonaSoporte();
        estado = RIFLE_SOLTANDO_POSTE;
    }
    return true;
}

// ---- The end ------------------------------------------------------------------------------------

void AUDispararRifle::Finaliza(int32_t motivo)
{
    // Handing over to the watch post keeps the rifle up, the pole pose and the height.
    if (bicho != nullptr && compor != nullptr && compor->ultimaAccion != ID_ACCION_APOSTARSE) {
        if (IsEnPoste()) {
            if (Motor* m = MotorDe(bicho)) m->TerminaDisparoEnPalo();
        }
        SeleccionaObjetoDeTipo(bicho, OBJ_RIFLE_FRANCO, false);
        reservado = 0;
        if (motivo != FIN_MUERTE) {
            compor->DetieneMovimiento();
            if (bicho->GetVentanaEnUso() == nullptr) compor->ParaAnimacion();
            compor->SetEnAccion(false);
            PonAltura(bicho->GetEstadoFisico() == FST_AGACHADO ? ALTURA_AGACHADO : alturaGuardada);
            compor->ParaAnimacion();
            if (bicho->GetVentanaEnUso() != nullptr) {
                compor->PonAnimacion(ANIM_MIRAR_POR_VENTANA);
                compor->PonAnimacionAvance(ANIM_MIRAR_POR_VENTANA);
            }
        }
    }
    estado = RIFLE_INACTIVO;
    QuitaVistaVentana();
    ventana = objetivo = nullptr;
    posicion = PosMundo{};
}

// ---- The tick -----------------------------------------------------------------------------------

void AUDispararRifle::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr || estado == RIFLE_INACTIVO) return;
    // The rifle given away, a vehicle entered or another posture taken: the action ends as a
    // holster does, rather than staying current with nothing to hold.
    if (estado != RIFLE_ENFUNDANDO && estado != RIFLE_SOLTANDO_POSTE && !IsArmaEnCondiciones()) {
        Finaliza(FIN_PROPIO);
        return;
    }
    switch (estado) {
    case RIFLE_GIRANDO_A_VENTANA: {
        if (!PuedeUsarVentana(ventana, bicho, true)) break;
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_EN_CURSO) break;
        if (movimiento == GM_CONSEGUIDO) {
            PideVistaVentana();
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case RIFLE_DESENFUNDANDO: {
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (!IsEnPoste() && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) PonAltura(ALTURA_APUNTANDO);
        estado = RIFLE_LISTO;
        if (pendiente == PENDIENTE_NADA && enVentana) {
            estado = RIFLE_EN_VENTANA;
        } else if (pendiente == PENDIENTE_VENTANA) {
            pendiente = PENDIENTE_NADA;
            if (ventana != nullptr) OrdenVentana(ventana);
        }
        break;
    }
    case RIFLE_GIRANDO_A_BICHO:
        if (GiroTerminado()) Dispara(BLANCO_BICHO);
        break;
    case RIFLE_GIRANDO_A_DUMMY:
        if (GiroTerminado()) Dispara(BLANCO_DUMMY);
        break;
    case RIFLE_GIRANDO_A_POSICION:
        if (GiroTerminado()) Dispara(BLANCO_POSICION);
        break;
    case RIFLE_DISPARANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) estado = enVentana ? RIFLE_EN_VENTANA : RIFLE_LISTO;
        break;
    case RIFLE_ENFUNDANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
        break;
    case RIFLE_GIRANDO:
        if (GiroTerminado()) estado = enVentana ? RIFLE_EN_VENTANA : RIFLE_LISTO;
        break;
    case RIFLE_SOLTANDO_POSTE:
        if (EstadoDelMotor(bicho) == MOV_EN_CURSO) break;
        compor->SetEnAccion(false);
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

// ---- The status record and the save ------------------------------------------------------------

int32_t AUDispararRifle::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (IsActiva()) parametros->banderasEstado |= ESTADO_CON_RIFLE;
    if (enVentana) parametros->ventanaMira = ventana;
    if (estado == RIFLE_DESENFUNDANDO) parametros->banderasEstado |= ESTADO_DESENFUNDANDO;
    ObjetosPortados* portados = bicho->GetObjetosPortados();
    if (Bicho* fusil = portados != nullptr ? portados->BuscaPorTipo(OBJ_RIFLE_FRANCO, nullptr) : nullptr) {
        parametros->PonCapacidad(CAPACIDAD_RIFLE);
        parametros->municionFusil += GetMunicionObjeto(fusil);
    }
    if (bicho->GetEstadoFisico() == FST_ESCALANDO) parametros->modoEscala = MODO_ESCALA_ESCALANDO;
    return r;
}

int32_t AUDispararRifle::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool valores =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &pendiente, flujo) == 0 &&
        GrabaCargaValor(direccion, &alturaGuardada, flujo) == 0 && GrabaCargaValor(direccion, &reservado, flujo) == 0 &&
        GrabaCargaValor(direccion, &peticionVista, flujo) == 0 && GrabaCargaValor(direccion, &enVentana, flujo) == 0;
    const bool enRango = estado >= RIFLE_GIRANDO_A_VENTANA && estado <= RIFLE_INACTIVO &&
                         (pendiente == PENDIENTE_NADA || pendiente == PENDIENTE_VENTANA);
    if (!valores || !enRango || GrabaCargaBicho(direccion, &ventana, flujo) != 0 ||
        GrabaCargaBicho(direccion, &objetivo, flujo) != 0 || GrabaCargaPunteroDummy(direccion, &dummy, flujo) != 0) {
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    Vector3D punto = PuntoDe(posicion);
    if (GrabaCargaPosMundo(direccion, &punto, &posicion.poligono, flujo) != 0) {
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    posicion.x = punto.x;
    posicion.y = punto.y;
    posicion.z = punto.z;
    return 0;
}
