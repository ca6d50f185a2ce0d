// Grappling-hook ropes: climbing, hanging, leaving at either end, over the fence, into the window
// the rope hangs from or into deep water, the way out of a window onto the rope, and the family's
// per-tick handlers.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/EscalaPeaton.h"
#include "Juego/Motores/Peaton/GanchoPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

using namespace escala_peaton;
using namespace gancho_peaton;

namespace {

constexpr int32_t ESPECIAL_VENTANA = 5;  // the special kind of the moves through a window
constexpr float MARGEN_DENTRO = 0.2f;  // a landing pulled back inside its floor by this much

// The record of the window the rope hangs from; null when it publishes none.
const DatosVentana* RegistroVentana(const Bicho* ventana)
{
    return ventana != nullptr ? GetServiciosColocacion().GetDatosVentana(ventana) : nullptr;
}

// The unit inward normal of an edge (into its own polygon).
Punto2D NormalTramo(const TramoPoligono& t)
{
    const float largo = std::hypot(t.dx, t.dy);
    return largo > 0.0f ? Punto2D{-t.dy / largo, t.dx / largo} : Punto2D{0.0f, 0.0f};
}

}  // namespace

// ---- Leaving --------------------------------------------------------------------------------------

void MotorPeaton::ColocaArribaDelGarfio()
{
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d == nullptr || d->tramo == nullptr || d->tramo->poligono == nullptr) return;
    const TramoPoligono& t = *d->tramo;
    const Punto2D n = NormalTramo(t);
    if (d->enValla) {
        // On the fence's top point, facing across the top floor; nowhere to face, nowhere to go.
        TramoPoligono* lejano = nullptr;
        if (d->poligonoArriba == nullptr || d->poligonoArriba->CruceRecta(Plano(d->puntoArriba), n, &lejano) < 0.0f ||
            lejano == nullptr || lejano->vecino == nullptr)
            return;
        destino.destino = d->puntoArriba;
        destino.destino.z = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        destino.poligono = d->poligonoArriba;
        destino.angulo = static_cast<uint32_t>(AnguloDeVector(n.x, n.y));
    } else {
        const Vector3D& p = bicho->GetPosicion();
        PoligonoMapa* suelo = t.poligono;
        Punto2D q{p.x + n.x * TRAS_SALIDA, p.y + n.y * TRAS_SALIDA};
        if (!suelo->ContienePunto(q)) {
            const float corte = suelo->CruceRecta(Plano(p), n, nullptr);
            if (corte >= 0.0f) {
                const float margen = corte * corte < MARGEN_DENTRO ? corte * corte * 0.5f : MARGEN_DENTRO;
                q = {p.x + n.x * (corte - margen), p.y + n.y * (corte - margen)};
            }
        }
        destino.destino = {q.x, q.y, suelo->GetAlturaEn(q.x, q.y)};
        destino.poligono = suelo;
        destino.angulo = bicho->GetAngulo();
    }
    destino.pasoAngulo = 0;
    bicho->QuitaPosAnimMotor();
    bicho->QuitaPosAnimForzada();
    AplicaPaso();
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    PonEstadoFinalizando();
    SueltaReferenciaGarfio();
}

void MotorPeaton::SalDeGarfioPorValla()
{
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d != nullptr) {
        destino.destino = d->puntoArriba;
        destino.destino.z = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        destino.poligono = d->poligonoArriba;
        AplicaPaso();
    }
    GanchoPeaton::Quita(*this, OCUPANTES_SUBIENDO);
    QuitaAnimacionMotor();
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    PonEstadoFinalizando();
    bicho->QuitaPosAnimMotor();
    movimientoLibre = 1;
    SueltaReferenciaGarfio();
}

void MotorPeaton::SalDeGarfioPorAbajo()
{
    PonEstadoFinalizando();
    GanchoPeaton::Quita(*this, OCUPANTES_BAJANDO);
    SueltaReferenciaGarfio();
    actividad = ACT_LIBRE;
    ActualizaTipoSuelo();
    PideAnimacionReposo();
    QuitaAnimacionMotor();
    MarcaLlegado();
}

void MotorPeaton::SalDeGarfioAlAgua(bool salpica)
{
    if (salpica) SalpicaEnAgua(bicho->GetPosicion(), bicho->GetPoligono());
    actividad = ACT_LIBRE;
    modoSuelo = SUELO_AGUA;
    movimientoLibre = 1;
    bicho->SetEstadoFisico(FST_NADANDO);
    QuitaAnimacionMotor();
    SetReglaSuelo(1);
    destino.destino.z = AlturaSuelo(destino.poligono, destino.destino.x, destino.destino.y, destino.destino.z);
    ColocaEnDestino();
    PonEstadoFinalizando();
    PideAnimacionReposo();
    MarcaLlegado();
    SetBloqueo(false);
    GanchoPeaton::Quita(*this, OCUPANTES_BAJANDO);
    SueltaReferenciaGarfio();
}

void MotorPeaton::SalDeEstadoGarfio()
{
    switch (estadoPeaton) {
    case EP_GARFIO_ENTRA_ARRIBA:
        AgarraGarfioDesdeArriba(true);
        MarcaLlegado();
        break;
    case EP_GARFIO_ENTRA_VALLA:
        AgarraGarfioDesdeValla(true);
        MarcaLlegado();
        break;
    case EP_GARFIO_SALE_VALLA:
        SalDeGarfioPorValla();
        MarcaLlegado();
        break;
    case EP_GARFIO_SALE_ARRIBA:
        QuitaAnimacionMotor();
        GanchoPeaton::Quita(*this, OCUPANTES_SUBIENDO);
        ColocaArribaDelGarfio();
        MarcaLlegado();
        break;
    default: break;
    }
}

// ---- Out of a window onto the rope ---------------------------------------------------------------

void MotorPeaton::SalDeVentanaACuerda(Bicho* ventana)
{
    if (inmovilizado) return;
    finPendiente = 0;
    const DatosVentana* v =
        ventana != nullptr && ventana->GetTipoCompor() == TIPO_COMPOR_VENTANA ? RegistroVentana(ventana) : nullptr;
    if (bicho == nullptr || actividad != ACT_LIBRE || v == nullptr) {
        FinalizaMovimiento();
        return;
    }
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 1;
    garfioEnUso = v->cuerda;
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d == nullptr || !d->fijado || v->conGancho == 0) {
        garfioEnUso = nullptr;
        FinalizaMovimiento();
        return;
    }
    destino.destino = Vector3D{v->salidaGancho.x, v->salidaGancho.y, v->salidaGancho.z};
    destino.poligono = v->salidaGancho.poligono != nullptr ? v->salidaGancho.poligono : bicho->GetPoligono();
    destino.angulo = v->anguloSalidaGancho;
    destino.pasoAngulo = 0;
    ColocaEnDestino();
    estado = MOV_EN_CURSO;
    ventanaAEscala = 1;  // the move starts inside the window
    movimientoLibre = 0;
    SetEstado(EP_VENTANA_A_GARFIO_T1);
    bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
    PonAnimacionMotor(ANIM_SALIR_VENTANA_A_ESCALA_T1, -1);
    GanchoPeaton::Anade(*this, seguirSubiendo ? OCUPANTES_BAJANDO : OCUPANTES_QUIETOS);
}

void MotorPeaton::PasoVentanaAGarfioT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (d != nullptr && ventanaAEscala) {
        // Outside, at the top of the rope's climb.
        destino.destino = {d->puntoAbajo.x, d->puntoAbajo.y, d->longitud + d->puntoAbajo.z - BAJO_CIMA_VENTANA};
        destino.poligono = d->poligonoAbajo;
    } else if (const DatosVentana* v = RegistroVentana(ventanaEnUso)) {
        destino.destino = Vector3D{v->salidaGancho.x, v->salidaGancho.y, v->salidaGancho.z};
        destino.poligono = v->salidaGancho.poligono;
    }
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    bicho->SetApoyoObjeto(ventanaEnUso);
    SetEstado(EP_VENTANA_A_GARFIO_T2);
    peticion.PonBase(QUIETO);
    bicho->SetEstadoFisico(FST_EN_CUERDA_GARFIO);
    PonAnimacionMotor(ANIM_SALIR_VENTANA_A_ESCALA_T2, -1);
    const float dz = EscalaPeaton::AlturaDesplazamiento(*this, ANIM_SALIR_VENTANA_A_ESCALA_T2);
    const Vector3D& p = bicho->GetPosicion();
    bicho->SetPosAnimMotor({p.x, p.y, p.z + dz});
    ventanaAEscala = 0;
}

void MotorPeaton::PasoVentanaAGarfioT2()
{
    if (bicho == nullptr) return;
    const DatosVentana* v = RegistroVentana(ventanaEnUso);
    if (v == nullptr || v->cuerda == nullptr) {
        FinalizaMovimiento();
        return;
    }
    if (--cuentaAnimacion > 0) return;
    QuitaAnimacionMotor();
    GanchoPeaton::Cuelga(*this);
    MarcaLlegado();
    subiendoGarfio = 0;
    PreparaGarfio(false);
    bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    bicho->QuitaPosAnimMotor();
}

// ---- Per-tick handlers ---------------------------------------------------------------------------

void MotorPeaton::PasoGarfioEntraAbajo()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    QuedaEnGarfio(false);
    MarcaLlegado();
}

void MotorPeaton::PasoGarfioEntraArriba()
{
    if (bicho == nullptr) return;
    if (--cuentaAnimacion <= 0) {
        AgarraGarfioDesdeArriba(true);
        MarcaLlegado();
        return;
    }
    if (garfioEnUso == nullptr) return;
    const int32_t frames = bicho->GetFramesAnimacion(ANIM_INC_GARFIO_DESDE_ARRIBA);
    const float dz = EscalaPeaton::AlturaDesplazamiento(*this, ANIM_INC_GARFIO_DESDE_ARRIBA);
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = {p.x, p.y, p.z + (frames > 0 ? dz / static_cast<float>(frames) : dz)};
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    if (!HayObstaculoEnDestino(&destino)) AplicaPaso();
}

void MotorPeaton::PasoGarfioEntraValla()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    ++tickSalto;
    if (marcaCuenta < cuentaAnimacion) {
        const Vector3D& p = bicho->GetPosicion();
        const float t = static_cast<float>(tickSalto + 1) / static_cast<float>(framesSalto > 0 ? framesSalto : 1);
        destino.destino = {p.x + pasoSalto.x, p.y + pasoSalto.y, zInicioSalto + t * (t * coefSaltoA + coefSaltoB)};
        destino.poligono = bicho->GetPoligono();
        destino.angulo = bicho->GetAngulo();
        destino.pasoAngulo = 0;
        if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
            FinalizaMovimiento();
            return;
        }
    }
    if (cuentaAnimacion <= 0) {
        AgarraGarfioDesdeValla(false);
        MarcaLlegado();
    }
    AplicaPaso();
}

void MotorPeaton::PasoGarfioMoviendo()
{
    if (bicho == nullptr) return;
    EscalaPeaton::PasoEscalada(*this);
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    float& z = destino.destino.z;
    if (subiendoGarfio && z > posReferencia.z - MARGEN_FIN) {
        if (d != nullptr && d->deVentana) {
            z = posReferencia.z;
            peticion.PonCapa2(0);
            peticion.PonBase(QUIETO);
            ventanaEnUso = d->ventana;
            SetEstado(EP_GARFIO_A_VENTANA_T1);
            tipoEspecial = ESPECIAL_VENTANA;
            bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
            PonAnimacionMotor(ANIM_COLARSE_VENTANA_T1, -1);
        } else if (d != nullptr && d->enValla) {
            bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
            bicho->SetPosAnimMotor(d->puntoArriba);
            SetEstado(EP_GARFIO_SALE_VALLA);
            actividad = ACT_LIBRE;
            modoSuelo = SUELO_TIERRA;
            bicho->SetEstadoFisico(FST_ANDANDO);
            PonAnimacionMotor(ANIM_SAL_GARFIO_POR_VALLA, -1);
            int32_t c = bicho->GetFrameEventoAnimacion(ANIM_SAL_GARFIO_POR_VALLA, nullptr);
            if (c <= 0) c = 1;
            marcaCuenta = cuentaAnimacion - c;
            velocidadVertical = BAJO_CIMA_VALLA / static_cast<float>(c);
        } else {
            const float dz = EscalaPeaton::AlturaDesplazamiento(*this, ANIM_SAL_GARFIO_POR_ARRIBA);
            bicho->SetPosAnimMotor({destino.destino.x, destino.destino.y, posReferencia.z + dz});
            SetEstado(EP_GARFIO_SALE_ARRIBA);
            actividad = ACT_LIBRE;
            modoSuelo = SUELO_TIERRA;
            bicho->SetEstadoFisico(FST_ANDANDO);
            PonAnimacionMotor(ANIM_SAL_GARFIO_POR_ARRIBA, -1);
            EscalaPeaton::MarcaMitad(*this);
            velocidadVertical = cuentaAnimacion > 0 ? dz / static_cast<float>(cuentaAnimacion) : dz;
        }
        return;
    }
    if (!subiendoGarfio && posReferencia.z + MARGEN_FIN > z) {
        PoligonoMapa* suelo = destino.poligono;
        if (IsPoligonoPisable(suelo) && z - suelo->GetAlturaEn(destino.destino.x, destino.destino.y) <= MARGEN_FIN) {
            z = posReferencia.z;
            if (suelo->tipoTerreno == TERRENO_AGUA) {
                SalDeGarfioAlAgua(false);
                return;
            }
            SetEstado(EP_GARFIO_SALE_ABAJO);
            bicho->SetEstadoFisico(FST_ANDANDO);
            PonAnimacionMotor(ANIM_SAL_GARFIO_POR_ABAJO, -1);
            EscalaPeaton::MarcaMitad(*this);
            AplicaPaso();
            return;
        }
        // The rope ends above the floor: the character hangs at its end.
        GanchoPeaton::Cuelga(*this);
        GanchoPeaton::Mueve(*this, OCUPANTES_BAJANDO, OCUPANTES_QUIETOS);
        MarcaLlegado();
        return;
    }
    if (!subiendoGarfio && d != nullptr) {
        // Only a rope that ends above the floor stops the climb at its end: a rope whose foot
        // lies on the floor is left there, as above, not hung from just over it.
        const float extremo = d->puntoArriba.z - d->longitud;
        if (extremo > posReferencia.z + MARGEN_FIN && z <= extremo + MARGEN_FIN) {
            z = extremo;
            AplicaPaso();
            GanchoPeaton::Cuelga(*this);
            GanchoPeaton::Mueve(*this, OCUPANTES_BAJANDO, OCUPANTES_QUIETOS);
            MarcaLlegado();
            return;
        }
    }
    AplicaPaso();
}

void MotorPeaton::PasoGarfioParando()
{
    if (bicho == nullptr) return;
    EscalaPeaton::PasoEscalada(*this);
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (destino.destino.z >= posReferencia.z - MARGEN_FIN) {
        MarcaLlegado();
        destino.destino.z = posReferencia.z;
        GanchoPeaton::Cuelga(*this);
        GanchoPeaton::Mueve(*this, OCUPANTES_SUBIENDO, OCUPANTES_QUIETOS);
    }
    AplicaPaso();
}

void MotorPeaton::PasoGarfioAVentanaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const DatosVentana* v = RegistroVentana(ventanaEnUso);
    if (v != nullptr) {
        destino.destino = Vector3D{v->llegadaGancho.x, v->llegadaGancho.y, v->llegadaGancho.z};
        destino.poligono = v->llegadaGancho.poligono;
        destino.angulo = v->anguloLlegadaGancho;
        destino.pasoAngulo = 0;
    }
    SetEstado(EP_GARFIO_A_VENTANA_T2);
    tipoEspecial = ESPECIAL_VENTANA;
    PonAnimacionMotor(ANIM_COLARSE_VENTANA_T2, -1);
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    bicho->SetApoyoObjeto(ventanaEnUso);
}

void MotorPeaton::PasoGarfioAVentanaT2()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    pasoSuavizado = 0;
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
    PoligonoMapa* suelo = destino.poligono;
    const float altura = AlturaSuelo(suelo, destino.destino.x, destino.destino.y, destino.destino.z);
    if (destino.destino.z - altura <= SUELO_VENTANA) {
        actividad = ACT_LIBRE;
        QuitaAnimacionMotor();
        bicho->SetEstadoFisico(FST_ANDANDO);
        destino.destino.z = altura;
        PonEstadoFinalizando();
        PideAnimacionReposo();
        MarcaLlegado();
        GanchoPeaton::Quita(*this, OCUPANTES_SUBIENDO);
        SueltaReferenciaGarfio();
    } else {
        // No floor inside within reach: the character drops.
        GanchoPeaton::Quita(*this, OCUPANTES_SUBIENDO);
        SueltaReferenciaGarfio();
        velocidadVertical = -1.0f;
        PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
        SetBloqueo(true);
        EmpiezaCaida();
    }
    movimientoLibre = 1;
    ColocaEnDestino();
}

void MotorPeaton::PasoGarfioSaleValla()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    const DatosGanchoMotor* d = GanchoPeaton::Datos(*this);
    if (marcaCuenta < cuentaAnimacion) {
        const Vector3D& p = bicho->GetPosicion();
        destino.destino = {p.x, p.y, p.z + velocidadVertical};
        destino.poligono = bicho->GetPoligono();
        AplicaPaso();
    } else if (cuentaAnimacion == marcaCuenta && d != nullptr) {
        destino.destino = d->puntoArriba;
        destino.destino.z = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        destino.poligono = d->poligonoArriba;
        AplicaPaso();
    }
    if (cuentaAnimacion <= 0) {
        SalDeGarfioPorValla();
        MarcaLlegado();
    }
}

void MotorPeaton::PasoGarfioSaleArriba()
{
    if (bicho == nullptr) return;
    if (--cuentaAnimacion > 0) {
        const Vector3D& p = bicho->GetPosicion();
        destino.destino = {p.x, p.y, p.z + velocidadVertical};
        destino.poligono = bicho->GetPoligono();
        destino.angulo = bicho->GetAngulo();
        AplicaPaso();
        return;
    }
    QuitaAnimacionMotor();
    GanchoPeaton::Quita(*this, OCUPANTES_SUBIENDO);
    ColocaArribaDelGarfio();
    MarcaLlegado();
}

void MotorPeaton::PasoGarfioSaleAbajo()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    SalDeGarfioPorAbajo();
}
