// The approach planner's life: binding, starting, the per-tick update with its re-planning, the
// arrival test and stopping.
#include "Juego/Motores/Aproximador.h"

#include <cstdlib>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"

namespace {

const DatosAproximacion* Datos(const Bicho* b)
{
    const DatosAproximacion* d = b ? b->GetDatosAproximacion() : nullptr;
    return d && d->IsConfigurado() ? d : nullptr;
}

}  // namespace

Bicho* Aproximador::GetDueno() const { return BichoDeEnlace(dueno); }
Bicho* Aproximador::GetObjetivo() const { return BichoDeEnlace(objetivo); }
Bicho* Aproximador::GetVehiculo() const { return BichoDeEnlace(vehiculo); }

void Aproximador::Reinicia()
{
    dueno.Desenlaza();
    objetivo.Desenlaza();
    vehiculo.Desenlaza();
    configurado = 0;
    objetivoInicial = nullptr;
    tieneDatos = puntoValido = recalculado = 0;
    posicionPlaneada = {};
    anguloPlaneado = 0;
    claseCalculo = 0;
    marcaAsientos = 0;
    anguloDeseado = 0;
    estado = APROXIMADOR_FALLIDO;
    pathTool = nullptr;
    modo = clase = 0;
    velocidad = margen = 0.0f;
    corre = frenando = opcionSigue = reservado = reservadoB = 0;
    flagsRuta = 0;
    anguloFinal = 0;
    poligonoObjetivo = poligonoDueno = nullptr;
    replanificado = 0;
    punto = {};
    poligonoPunto = nullptr;
}

int32_t Aproximador::Inicializa(Bicho* nuevo)
{
    PathTool* tool = pathTool;
    Reinicia();
    pathTool = tool;
    if (!nuevo) return 1;
    dueno.Enlaza(nuevo);
    configurado = 1;
    return 0;
}

void Aproximador::Desengancha()
{
    configurado = 0;
    dueno.Desenlaza();
    objetivo.Desenlaza();
    vehiculo.Desenlaza();
}

void Aproximador::RecuerdaObjetivo(Bicho* obj)
{
    objetivo.Enlaza(obj);
    objetivoInicial = obj;
    tieneDatos = Datos(obj) ? 1 : 0;
}

int32_t Aproximador::CalculaAproximacion(int32_t m, int32_t claseMovilidad, Vector3D* p, PoligonoMapa** pol,
                                         uint32_t* ang)
{
    claseCalculo = claseMovilidad;
    Bicho* obj = GetObjetivo();
    if (!obj || m < 0 || m >= NUM_MODOS_APROXIMACION) return 1;
    const bool recalculo = puntoValido != 0;
    Vector3D q;
    PoligonoMapa* qp = nullptr;
    uint32_t qa = obj->GetAngulo();
    if (!CalculaModo(m, recalculo, &q, &qp, &qa) || !qp) return 1;
    const DatosAproximacion* d = Datos(obj);
    const int32_t tipo = d ? d->GetTipo() : APROX_DESCONOCIDA;
    if (tipo != APROX_SOLIDO_SIMPLE_CON_ALTURA && tipo != APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA)
        q.z = qp->GetAlturaEn(q.x, q.y);
    puntoValido = 1;
    recalculado = 0;
    posicionPlaneada = obj->GetPosicion();
    anguloPlaneado = obj->GetAngulo();
    *p = q, *pol = qp, *ang = qa;
    return 0;
}

int32_t Aproximador::EmpiezaAproximacion(Bicho* obj, int32_t m, int32_t claseMovilidad, Vector3D* p, PoligonoMapa** pol,
                                         uint32_t* ang)
{
    if (estado == APROXIMADOR_EN_CURSO || !obj) return 1;
    RecuerdaObjetivo(obj);
    puntoValido = 0;
    return CalculaAproximacion(m, claseMovilidad, p, pol, ang);
}

int32_t Aproximador::IniciaAproximacion(InicioAproximacion inicio)
{
    estado = APROXIMADOR_FALLIDO;
    if (!inicio.objetivo || !pathTool || !GetDueno()) return 1;
    RecuerdaObjetivo(inicio.objetivo);
    replanificado = 0;
    puntoValido = 0;
    vehiculo.Desenlaza();
    modo = inicio.modo;
    velocidad = inicio.velocidad;
    clase = inicio.clase;
    corre = inicio.corre;
    flagsRuta = inicio.flagsRuta;
    margen = inicio.margen;
    opcionSigue = inicio.opcionSigue;
    reservado = inicio.reservado;
    anguloDeseado = inicio.objetivo->GetAngulo();
    if (CalculaAproximacion(modo, clase, &punto, &poligonoPunto, &anguloFinal) != 0) return 1;
    if (PideRuta(false) != 0) return 1;
    TrasPeticion();
    frenando = 0;
    poligonoObjetivo = inicio.objetivo->GetPoligono();
    poligonoDueno = GetDueno()->GetPoligono();
    return 0;
}

int32_t Aproximador::PideRuta(bool aproximacion)
{
    if (!pathTool) return 1;
    if (aproximacion)
        return pathTool->PideRutaAproximacion(poligonoPunto, punto, velocidad, clase, corre, flagsRuta, margen,
                                              opcionSigue, 0, 0);
    return static_cast<int32_t>(
        pathTool->PideRuta(poligonoPunto, punto, velocidad, clase, corre, flagsRuta, margen, opcionSigue));
}

void Aproximador::TrasPeticion()
{
    if (IsLlegado()) {
        pathTool->Cancela();
        estado = APROXIMADOR_LLEGADO;
    } else {
        estado = APROXIMADOR_EN_CURSO;
    }
}

bool Aproximador::IsLlegado()
{
    Bicho* yo = GetDueno();
    Bicho* obj = GetObjetivo();
    if (!yo || !obj) return false;
    const DatosAproximacion* d = tieneDatos ? Datos(obj) : nullptr;
    if (!d) {
        // The handling reach is measured between a walker's cylinder and the target's volume.
        // Without those the reach can never hold and the walk would go on for ever, standing on
        // the target's spot (a target without a volume is approached at its own place): the
        // route's end is then the arrival.
        const VolumenColision* propio = yo->GetVolumenColision();
        if (!obj->GetVolumenColision() || !propio || propio->GetTipo() != VOLUMEN_CILINDRO)
            return pathTool && pathTool->GetEstado() == PATHTOOL_LLEGADO;
        return yo->BichoEnRadioManejo(obj);
    }
    switch (d->GetTipo()) {
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO:
    case APROX_ZODIAC:
    case APROX_PRECONFIGURADO_HABITACULO: {
        if (!yo->GetMotor() || yo->GetMotor()->GetEstadoMovimiento() != MOV_TERMINADO) return false;
        const int32_t diferencia = static_cast<int32_t>(yo->GetAngulo() - anguloDeseado);
        return std::abs(static_cast<int64_t>(diferencia)) <= static_cast<int64_t>(GRADO_BINARIO);
    }
    case APROX_SOLIDO_SIMPLE: return yo->BichoEnRadioManejo(obj);
    default: return pathTool && pathTool->GetEstado() == PATHTOOL_LLEGADO;
    }
}

bool Aproximador::IsObjetivoEnAire(Bicho* obj) const
{
    const int32_t tipo = Datos(obj) ? Datos(obj)->GetTipo() : APROX_DESCONOCIDA;
    if (tipo == APROX_SOLIDO_SIMPLE_CON_ALTURA || tipo == APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA || !obj->GetPoligono())
        return false;
    const Vector3D& o = obj->GetPosicion();
    const float suelo = obj->GetPoligono()->GetAlturaEn(o.x, o.y);
    return o.z > suelo + ALTURA_TARGET_EN_AIRE || o.z < suelo - ALTURA_TARGET_EN_AIRE;
}

void Aproximador::Actualiza()
{
    if (objetivoInicial && !GetObjetivo()) {
        // The target was destroyed.
        objetivoInicial = nullptr;
        if (estado == APROXIMADOR_LLEGADO) return;
        frenando = 0;
        if (pathTool) pathTool->Cancela();
        estado = APROXIMADOR_FALLIDO;
        return;
    }
    if (estado == APROXIMADOR_LLEGADO) return;
    if (estado == APROXIMADOR_EN_CURSO && pathTool) {
        if (!Paso()) estado = APROXIMADOR_FALLIDO;
        return;
    }
    estado = APROXIMADOR_FALLIDO;
}

bool Aproximador::Paso()
{
    Bicho* obj = GetObjetivo();
    Bicho* yo = GetDueno();
    if (!obj || !yo) return false;
    const Vector3D& o = obj->GetPosicion();
    const bool movidoPlano =
        o.x != posicionPlaneada.x || o.y != posicionPlaneada.y || obj->GetAngulo() != anguloPlaneado;
    const bool movidoAltura = !movidoPlano && o.z != posicionPlaneada.z;
    const bool movido = movidoPlano || movidoAltura;
    const bool cambioPoligono = obj->GetPoligono() != poligonoObjetivo;
    const int32_t estadoTool = pathTool->GetEstado();
    const bool toolLlegado = estadoTool == PATHTOOL_LLEGADO;
    const bool llegado = !frenando && IsLlegado();
    const bool enAire = IsObjetivoEnAire(obj);
    const bool duenoCambio = yo->GetPoligono() != poligonoDueno;

    const DatosAproximacion* d = Datos(obj);
    if (duenoCambio && d && d->GetTipo() == APROX_ESCONDITE) {
        const float dx = o.x - yo->GetPosicion().x, dy = o.y - yo->GetPosicion().y, dz = o.z - yo->GetPosicion().z;
        if (dx * dx + dy * dy + dz * dz <= d->GetDistanciaRecalculoCuad()) {
            if (CalculaAproximacion(modo, clase, &punto, &poligonoPunto, &anguloFinal) != 0) return false;
            if (PideRuta(true) == 0) TrasPeticion();
            poligonoDueno = yo->GetPoligono();
            return true;
        }
    }
    if ((llegado || toolLlegado || cambioPoligono || movido) && !pathTool->IsEnTransicion()) {
        if (cambioPoligono || enAire) replanificado = 0;
        if (llegado) {
            if (replanificado) {
                estado = APROXIMADOR_LLEGADO;
                frenando = 0;
                if (!toolLlegado) pathTool->Cancela();
                return true;
            }
            replanificado = 1;
            if (CalculaAproximacion(modo, clase, &punto, &poligonoPunto, &anguloFinal) != 0 || PideRuta(false) != 0) {
                pathTool->Cancela();
                return false;
            }
            TrasPeticion();
            return true;
        }
        if (toolLlegado && frenando) {
            estado = APROXIMADOR_LLEGADO;
            return true;
        }
        if (CalculaAproximacion(modo, clase, &punto, &poligonoPunto, &anguloFinal) != 0) {
            pathTool->Cancela();
            return false;
        }
        PoligonoMapa* fin = pathTool->GetPoligonoDestino();
        const bool ocupado = movido && fin && fin->BuscaOcupanteEnPunto(pathTool->GetPuntoDestino());
        if (!ocupado) {
            int32_t r = 1;
            if (movidoPlano)
                r = PideRuta(true);
            else if (movidoAltura)
                r = PideRuta(false);
            if ((movidoPlano || movidoAltura) && r == 0) {
                TrasPeticion();
                return true;
            }
        }
        if (ocupado || toolLlegado || cambioPoligono) {
            poligonoObjetivo = obj->GetPoligono();
            if (PideRuta(false) != 0) return false;
            TrasPeticion();
            return true;
        }
        return true;
    }
    return estadoTool != PATHTOOL_FALLIDO;
}

void Aproximador::Detiene()
{
    estado = APROXIMADOR_EN_CURSO;
    frenando = 1;
    if (pathTool) pathTool->Detiene();
    Bicho* obj = GetObjetivo();
    if (obj) GetCaraHabitaculoAproximacion().QuitaReserva(obj, GetDueno());
}

void Aproximador::Cancela()
{
    estado = APROXIMADOR_LLEGADO;
    frenando = 0;
    if (pathTool) pathTool->Cancela();
    Bicho* obj = GetObjetivo();
    if (obj) GetCaraHabitaculoAproximacion().QuitaReserva(obj, GetDueno());
}
