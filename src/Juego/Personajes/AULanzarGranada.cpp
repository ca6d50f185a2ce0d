#include "Juego/Personajes/AULanzarGranada.h"

#include "Juego/Armas/ComporGranada.h"

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr double PI = 3.14159265358979323846;
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_ACCESO_ESCALA = TIPO_COMPOR_ACCESO_ESCALA;
constexpr int32_t VISTA_POSICION = 0;

int32_t UnidadesDe(const Bicho* objeto) { return GetPalabraObjeto(objeto, 0); }

// The far-side counterpart a window keeps; null for anything else.
Bicho* ClonDe(const Bicho* paso)
{
    if (paso == nullptr || paso->GetTipoCompor() != TIPO_COMPOR_VENTANA || paso->GetDatosTipo() == nullptr)
        return nullptr;
    return static_cast<const DatosVentana*>(paso->GetDatosTipo())->enlazada;
}

// The bicho whose point a throw through `paso` aims at: a window, door or ladder itself; the
// ladder a ladder access belongs to. Null for anything else, or an access without its ladder.
const Bicho* PuntoDePaso(const Bicho* paso)
{
    const int32_t clase = paso != nullptr ? paso->GetTipoCompor() : -1;
    if (clase == TIPO_COMPOR_VENTANA || clase == TIPO_COMPOR_PUERTA || clase == TIPO_ESCALA) return paso;
    if (clase != TIPO_ACCESO_ESCALA) return nullptr;
    const auto* acceso = dynamic_cast<const ComporAccesoEscala*>(paso->GetCompor());
    return acceso != nullptr ? acceso->escala : nullptr;
}

// The heading at a passage's far side: a window's or a door's exit; the passage's own otherwise.
uint32_t AnguloSalida(const Bicho* paso)
{
    const void* datos = paso->GetDatosTipo();
    if (datos != nullptr && paso->GetTipoCompor() == TIPO_COMPOR_VENTANA)
        return static_cast<const DatosVentana*>(datos)->angulo;
    if (datos != nullptr && paso->GetTipoCompor() == TIPO_COMPOR_PUERTA)
        return static_cast<const DatosPuerta*>(datos)->anguloSalida;
    return paso->GetAngulo();
}

float AlturaSuelo(const PoligonoMapa* p, float x, float y, float z) { return p != nullptr ? p->GetAlturaEn(x, y) : z; }

}  // namespace

AULanzarGranada::~AULanzarGranada() { LimpiaCampos(); }

void AULanzarGranada::LimpiaCampos()
{
    estado = LANZAR_QUIETO;
    tipoObjeto = OBJ_GRANADA;
    destino = PosMundo{};
    soltado = 0;
    reservado = 0;
    pideVista = 0;
    transfer = nullptr;
}

void AULanzarGranada::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AULanzarGranada::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AULanzarGranada::EstadoLogicoActual() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico != nullptr ? logico->GetEstado() : EL_NORMAL;
}

bool AULanzarGranada::IsEnVentana() const { return bicho != nullptr && bicho->GetVentanaEnUso() != nullptr; }

int32_t AULanzarGranada::GetAnimacionLanzar() const
{
    const int32_t logico = EstadoLogicoActual();
    if (tipoObjeto == OBJ_BOMBA_HUMO) {
        if (logico == EL_NORMAL) return ANIM_TIRAR_BOTE_HUMO;
        if (logico == EL_AGACHADO) return ANIM_TIRAR_BOTE_HUMO_EN_TIERRA;
        return -1;
    }
    if (tipoObjeto != OBJ_GRANADA && tipoObjeto != OBJ_MOLOTOV && tipoObjeto != OBJ_BOMBA_GAS) return -1;
    if (bicho == nullptr) return -1;
    if (logico == EL_NORMAL) return bicho->TieneAnimacion(ANIM_LANZA_GRANADA) ? ANIM_LANZA_GRANADA : ANIM_LANZAR_OBJETO;
    if (logico == EL_AGACHADO)
        return bicho->TieneAnimacion(ANIM_LANZA_GRANADA_EN_TIERRA) ? ANIM_LANZA_GRANADA_EN_TIERRA
                                                                   : ANIM_LANZAR_OBJETO_EN_TIERRA;
    return -1;
}

bool AULanzarGranada::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    int32_t tipo = -1;
    void (AULanzarGranada::*manejador)(const Orden&) = nullptr;
    switch (orden->tipo) {
    case V_LANZA_GRANADA: tipo = OBJ_GRANADA, manejador = &AULanzarGranada::LanzaAPosicion; break;
    case V_LANZA_GRANADA_POR_TRANSFER: tipo = OBJ_GRANADA, manejador = &AULanzarGranada::LanzaPorTransfer; break;
    case V_LANZA_MOLOTOV: tipo = OBJ_MOLOTOV, manejador = &AULanzarGranada::LanzaAPosicion; break;
    case V_LANZA_MOLOTOV_POR_TRANSFER: tipo = OBJ_MOLOTOV, manejador = &AULanzarGranada::LanzaPorTransfer; break;
    case V_USA_BOMBA_HUMO: tipo = OBJ_BOMBA_HUMO, manejador = &AULanzarGranada::LanzaAPosicion; break;
    case V_USA_BOMBA_HUMO_EN_VENTANA: tipo = OBJ_BOMBA_HUMO, manejador = &AULanzarGranada::BombaHumoEnVentana; break;
    case V_LANZA_BOMBA_GAS: tipo = OBJ_BOMBA_GAS, manejador = &AULanzarGranada::LanzaAPosicion; break;
    case V_LANZA_BOMBA_GAS_POR_TRANSFER: tipo = OBJ_BOMBA_GAS, manejador = &AULanzarGranada::LanzaPorTransfer; break;
    case V_DEJA_DE_IR:
        if (estado == LANZAR_A_VENTANA && compor != nullptr) {
            if (EstadoLogicoActual() != EL_NORMAL) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = LANZAR_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    // A second throw while one runs is ignored.
    if (estado != LANZAR_QUIETO) return true;
    tipoObjeto = tipo;
    (this->*manejador)(*orden);
    return true;
}

void AULanzarGranada::LanzaAPosicion(const Orden& orden)
{
    if (!bicho->TieneObjetoDeTipo(tipoObjeto)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    SeleccionaObjetoDeTipo(bicho, tipoObjeto, true);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    destino = p != nullptr ? p->pos : PosMundo{};
    EncaraDestino(false);
    const int32_t animacion = GetAnimacionLanzar();
    compor->PonAnimacion(animacion);
    if (IsEnVentana()) compor->PonAnimacionAvance(animacion);
    estado = LANZAR_ANIMANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AULanzarGranada::LanzaPorTransfer(const Orden& orden)
{
    // Nothing would leave the hand at the release: a throw without the item is refused.
    if (!bicho->TieneObjetoDeTipo(tipoObjeto)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    transfer = p != nullptr ? p->bicho : nullptr;
    const Bicho* punto = PuntoDePaso(transfer);
    if (punto == nullptr) {
        // Not a passage: the order is taken and nothing starts.
        transfer = nullptr;
        return;
    }
    SeleccionaObjetoDeTipo(bicho, tipoObjeto, true);
    const Vector3D& t = punto->GetPosicion();
    destino = PosMundo{t.x, t.y, t.z, punto->GetPoligono()};
    pideVista = 1;
    EncaraDestino(true);
    compor->PonAnimacion(GetAnimacionLanzar());
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = LANZAR_ANIMANDO;
}

void AULanzarGranada::BombaHumoEnVentana(const Orden& orden)
{
    if (!bicho->TieneObjetoDeTipo(OBJ_BOMBA_HUMO)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    SeleccionaObjetoDeTipo(bicho, OBJ_BOMBA_HUMO, true);
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    transfer = p != nullptr ? p->bicho : nullptr;
    if (transfer == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    const Vector3D& t = transfer->GetPosicion();
    const PosMundo punto{t.x, t.y, t.z, transfer->GetPoligono()};
    if (compor->IrAPuntoYEncararPorValor(punto, transfer->GetAngulo() + MEDIA_VUELTA, orden.correr == 1,
                                         compor->GetEstadoLogicoMarcha()) != 0 ||
        compor->GetEstadoMovimiento() == GM_FALLIDO) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = LANZAR_A_VENTANA;
}

void AULanzarGranada::EncaraDestino(bool porTransfer)
{
    if (!porTransfer) {
        if (destino.poligono == nullptr || GetEscenarioDePoligono(destino.poligono) != bicho->GetEscenario()) return;
        const Vector3D punto{destino.x, destino.y, destino.z};
        if (!PuntoEnAnguloDeBicho(bicho, punto, ANGULO_SIN_GIRO)) compor->EncararPunto(punto);
        return;
    }
    if (transfer == nullptr || transfer->GetEscenario() != bicho->GetEscenario()) return;
    const Vector3D& t = transfer->GetPosicion();
    if (PuntoEnAnguloDeBicho(bicho, t, ANGULO_SIN_GIRO)) return;
    // An aim point beyond the passage, nearer the passage the farther the character stands.
    const Vector3D& c = bicho->GetPosicion();
    float d = std::sqrt((t.x - c.x) * (t.x - c.x) + (t.y - c.y) * (t.y - c.y));
    if (d < 1.0f) d = 1.0f;
    const double a = double(uint32_t(transfer->GetAngulo() + MEDIA_VUELTA)) * (2.0 * PI / 4294967296.0);
    const float r = 1000.0f / d;
    compor->EncararPunto(Vector3D{t.x + r * float(std::cos(a)), t.y + r * float(std::sin(a)), t.z});
}

bool AULanzarGranada::HaSoltado()
{
    const int32_t animacion = GetAnimacionLanzar();
    if (animacion >= 0 && compor->TieneMarca(animacion, nullptr)) return compor->IsEnMarca(animacion, nullptr);
    return compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO;
}

void AULanzarGranada::SueltaObjeto()
{
    Bicho* objeto = bicho->BuscaObjetoDeTipo(tipoObjeto);
    if (objeto == nullptr) return;
    DatosLanzamiento datos{bicho, transfer, destino};
    if (tipoObjeto == OBJ_BOMBA_HUMO) {
        ColocaBoteHumo(objeto, false);
    } else if (Bicho* proyectil = SacaProyectil(bicho, objeto, tipoObjeto)) {
        proyectil->RecibeEvento(EVENTO_LANZADO, &datos);
    }
    if (pideVista != 0) {
        pideVista = 0;
        PideVistaDestino();
    }
    soltado = 1;
}

void AULanzarGranada::ColocaBoteHumo(Bicho* bomba, bool porTransfer)
{
    if (bomba == nullptr) return;
    const int32_t unidades = UnidadesDe(bomba);
    SetPalabraObjeto(bomba, 0, unidades - 1);
    if (unidades <= 1) {
        bicho->SueltaYOculta(bomba);
        if (g_Mundo != nullptr) g_Mundo->BorraBicho(bomba);
    } else {
        SeleccionaObjetoDeTipo(bicho, OBJ_BOMBA_HUMO, true);
    }
    Bicho* referencia = bicho;
    if (IsEnVentana() && ClonDe(bicho->GetVentanaEnUso()) != nullptr)
        referencia = ClonDe(bicho->GetVentanaEnUso());
    else if (porTransfer && ClonDe(transfer) != nullptr)
        referencia = ClonDe(transfer);
    const Vector3D& r = referencia->GetPosicion();
    PoligonoMapa* suelo = referencia->GetPoligono();
    const Vector3D origen{r.x, r.y, AlturaSuelo(suelo, r.x, r.y, r.z)};
    uint32_t angulo = 0;
    if (porTransfer && referencia != bicho) {
        angulo = referencia->GetAngulo();
        destino = PosMundo{r.x, r.y, r.z, suelo};
    } else {
        const double radianes = std::atan2(double(destino.y - origen.y), double(destino.x - origen.x));
        angulo = uint32_t(int64_t(std::llround(radianes * (2147483648.0 / PI))));
    }
    if (g_Mundo == nullptr) return;
    // A canister whose behaviour could not start is answered outside the world, ours to delete.
    Bicho* bote = g_Mundo->CreaBoteHumo(origen, suelo, angulo);
    if (bote != nullptr && (bote->GetMarcasMundo() & MARCA_EN_MUNDO) == 0) delete bote;
}

void AULanzarGranada::PideVistaDestino()
{
    PosMundo vista = destino;
    vista.z = AlturaSuelo(destino.poligono, destino.x, destino.y, destino.z);
    AngulosVista angulos;
    if (g_VistaPrincipal != nullptr) {
        angulos.giro = g_VistaPrincipal->GetGiro();
        angulos.inclinacion = g_VistaPrincipal->GetInclinacion();
        angulos.zoom = g_VistaPrincipal->GetZoom();
    }
    const int32_t escenario = destino.poligono != nullptr ? GetEscenarioDePoligono(destino.poligono) : -1;
    if (GetServiciosPersonajes().IsEscenarioConPeticiones(escenario)) {
        // A scene the main camera does not follow into: the inset looks on as the main view
        // would after turning through the passage.
        if (transfer != nullptr) angulos.giro += AnguloSalida(transfer) - transfer->GetAngulo() - MEDIA_VUELTA;
    } else if (vista.poligono != nullptr && !IsPosicionVisibleDesde(vista, angulos.giro, angulos.inclinacion)) {
        BuscaDireccionLibreEnEscena(vista, angulos.giro, angulos.inclinacion);
    }
    compor->PideVistaPosicion(vista, VISTA_POSICION, false, &angulos);
}

void AULanzarGranada::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case LANZAR_ANIMANDO:
        if (HaSoltado()) {
            SueltaObjeto();
            NotificaMundo(bicho, VOZ_HECHO);
            estado = LANZAR_SOLTADO;
        }
        break;
    case LANZAR_SOLTADO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        if (IsEnVentana()) {
            compor->PonAnimacion(ANIM_MIRAR_POR_VENTANA);
            compor->PonAnimacionAvance(ANIM_MIRAR_POR_VENTANA);
            estado = LANZAR_VOLVIENDO_A_VENTANA;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    case LANZAR_VOLVIENDO_A_VENTANA:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    case LANZAR_A_VENTANA:
        if (movimiento == GM_CONSEGUIDO) {
            if (EstadoLogicoActual() != EL_NORMAL) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = LANZAR_LEVANTANDOSE;
            } else {
                compor->PonAnimacion(ANIM_TIRAR_BOTE_HUMO);
                estado = LANZAR_BOTE_EN_VENTANA;
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case LANZAR_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            compor->PonAnimacion(GetAnimacionLanzar());
            estado = LANZAR_BOTE_EN_VENTANA;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case LANZAR_BOTE_EN_VENTANA:
        if (HaSoltado()) {
            Bicho* bomba = bicho->BuscaObjetoDeTipo(OBJ_BOMBA_HUMO);
            if (bomba == nullptr) break;
            ColocaBoteHumo(bomba, true);
            NotificaMundo(bicho, VOZ_HECHO);
            PideVistaDestino();
            estado = LANZAR_SOLTADO;
        }
        break;
    case LANZAR_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AULanzarGranada::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (motivo != FIN_MUERTE && !IsEnVentana()) compor->ParaAnimacion();
        // An interrupted throw always throws.
        if (soltado == 0 && destino.poligono != nullptr && estado == LANZAR_ANIMANDO && bicho != nullptr &&
            bicho->TieneObjetoDeTipo(tipoObjeto)) {
            compor->ActivaAnclaje(GetAnimacionLanzar());
            SueltaObjeto();
        }
        if (bicho == nullptr || bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
    }
    destino = PosMundo{};
    estado = LANZAR_QUIETO;
    soltado = 0;
}

int32_t AULanzarGranada::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    ObjetosPortados* portados = bicho != nullptr ? bicho->GetObjetosPortados() : nullptr;
    if (parametros == nullptr || portados == nullptr) return r;
    struct Fila {
        int32_t tipo;
        int32_t ParametrosPersonaje::*cuenta;
        int32_t capacidad;
    };
    static constexpr Fila FILAS[] = {
        {OBJ_GRANADA, &ParametrosPersonaje::numGranadas, CAPACIDAD_GRANADAS},
        {OBJ_BOMBA_GAS, &ParametrosPersonaje::numBombasGas, CAPACIDAD_BOMBAS_GAS},
        {OBJ_BOMBA_HUMO, &ParametrosPersonaje::numBombasHumo, CAPACIDAD_BOMBAS_HUMO},
        {OBJ_MOLOTOV, &ParametrosPersonaje::numMolotovs, CAPACIDAD_MOLOTOVS},
    };
    for (const Fila& f : FILAS) {
        const Bicho* objeto = portados->BuscaPorTipo(f.tipo, nullptr);
        if (objeto == nullptr) continue;
        parametros->*f.cuenta = UnidadesDe(objeto);
        if (parametros->*f.cuenta > 0) parametros->PonCapacidad(f.capacidad);
    }
    return r;
}

int32_t AULanzarGranada::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &tipoObjeto, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &soltado, flujo) != 0 || GrabaCargaValor(direccion, &reservado, flujo) != 0 ||
        GrabaCargaValor(direccion, &pideVista, flujo) != 0 || GrabaCargaBicho(direccion, &transfer, flujo) != 0) {
        if (direccion == CARGA) {
            // A load that fails leaves an action that is not configured, never a half-read one.
            LimpiaCampos();
            LimpiaEnlaces();
            configurada = 0;
        }
        return 1;
    }
    if (direccion == GRABA) return 0;
    destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    if (estado < LANZAR_QUIETO || estado > LANZAR_PARANDO) {
        LimpiaCampos();
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    return 0;
}
