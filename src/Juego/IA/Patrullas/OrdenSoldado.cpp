#include "Juego/IA/Patrullas/OrdenSoldado.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/CamposGraba.h"

OrdenSoldado::OrdenSoldado(uint32_t tipo) { Limpia(tipo); }

OrdenSoldado::OrdenSoldado(uint32_t tipo, const PosMundo& posicion)
{
    Limpia(tipo);
    this->posicion = posicion;
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, Bicho* objeto)
{
    Limpia(tipo);
    SetObjeto(objeto);
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, const PosMundo& posicion, uint32_t angulo, float velocidad, uint8_t corre,
                           int32_t opcion)
{
    Limpia(tipo);
    this->posicion = posicion;
    this->angulo = angulo;
    this->velocidad = velocidad;
    this->corre = corre;
    this->opcion = opcion;
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, const PosMundo& posicion, float velocidad, uint8_t corre, int32_t opcion)
{
    Limpia(tipo);
    this->posicion = posicion;
    this->velocidad = velocidad;
    this->corre = corre;
    this->opcion = opcion;
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, Bicho* objeto, float velocidad, uint8_t corre, int32_t opcion)
{
    Limpia(tipo);
    SetObjeto(objeto);
    this->velocidad = velocidad;
    this->corre = corre;
    this->opcion = opcion;
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, const ReferenciaObjetivo& objetivo, float velocidad, uint8_t corre,
                           int32_t opcion)
{
    Limpia(tipo);
    this->objetivo.Asigna(objetivo);
    this->velocidad = velocidad;
    this->corre = corre;
    this->opcion = opcion;
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, const ReferenciaObjetivo& objetivo)
{
    Limpia(tipo);
    this->objetivo.Asigna(objetivo);
}

OrdenSoldado::OrdenSoldado(uint32_t tipo, const PoseRuta& pose)
{
    Limpia(tipo);
    this->pose = pose;
}

OrdenSoldado::OrdenSoldado(const OrdenSoldado& otra) { *this = otra; }

OrdenSoldado& OrdenSoldado::operator=(const OrdenSoldado& otra)
{
    if (this == &otra) return *this;
    tipo = otra.tipo;
    angulo = otra.angulo;
    valor = otra.valor;
    opcion = otra.opcion;
    posicion = otra.posicion;
    velocidad = otra.velocidad;
    corre = otra.corre;
    objeto.Enlaza(otra.objeto.Get());
    // A full copy: the bicho or the dummy with every cached position, so the copy reads as the
    // original whichever way it was set.
    objetivo.Limpia();
    objetivo = otra.objetivo;
    pose = otra.pose;
    ultimoValor = otra.ultimoValor;
    return *this;
}

OrdenSoldado OrdenSoldado::ConAngulo(uint32_t tipo, uint32_t angulo)
{
    OrdenSoldado orden(tipo);
    orden.angulo = angulo;
    return orden;
}

OrdenSoldado OrdenSoldado::ConOpcion(uint32_t tipo, int32_t opcion)
{
    OrdenSoldado orden(tipo);
    orden.opcion = opcion;
    return orden;
}

OrdenSoldado OrdenSoldado::ConValor(uint32_t tipo, int32_t valor)
{
    OrdenSoldado orden(tipo);
    orden.valor = valor;
    return orden;
}

OrdenSoldado OrdenSoldado::ConUltimoValor(uint32_t tipo, int32_t ultimoValor)
{
    OrdenSoldado orden(tipo);
    orden.ultimoValor = ultimoValor;
    return orden;
}

void OrdenSoldado::Limpia(uint32_t nuevoTipo)
{
    tipo = nuevoTipo;
    angulo = 0;
    valor = 0;
    opcion = SIN_OPCION;
    posicion = PosMundo{};
    velocidad = 0.0f;
    corre = 0;
    objeto.Enlaza(nullptr);
    objetivo.Limpia();
    // The pose is cleared to zero, animations included.
    pose = PoseRuta{};
    pose.animacion1 = 0;
    pose.animacion2 = 0;
    ultimoValor = 0;
}

void OrdenSoldado::SetObjeto(Bicho* bicho) { objeto.Enlaza(bicho); }

Bicho* OrdenSoldado::GetObjeto() const { return objeto.Get(); }

float OrdenSoldado::GetVelocidadReal() const
{
    if (velocidad != VELOCIDAD_PROPIA) return velocidad;
    return corre ? VELOCIDAD_CORRIENDO : VELOCIDAD_ANDANDO;
}

bool OrdenSoldado::IsTipoObjetivo(uint32_t tipo)
{
    return tipo == 19 || tipo == ORDEN_PERSECUCION || tipo == ORDEN_ATACAR || tipo == ORDEN_ATACAR_CONOCIDO ||
           tipo == ORDEN_BUSQUEDA;
}

void OrdenSoldado::GetEventoNoPatrullero(EventoOrden& salida) const
{
    salida.parametro = nullptr;
    switch (tipo) {
    case ORDEN_IR:
    case ORDEN_IR_A_PUNTO:
        salida.codigo = EVENTO_ORDEN_SIGUE;
        salida.parametro = const_cast<PosMundo*>(&posicion);
        break;
    case ORDEN_IR_Y_ENCARAR:
        salida.codigo = EVENTO_ORDEN_A_FILA;
        salida.fila.pos = posicion;
        salida.fila.rumbo = angulo;
        salida.parametro = &salida.fila;
        break;
    case ORDEN_A_CARCEL:
        salida.codigo = EVENTO_ORDEN_A_CARCEL;
        salida.parametro = const_cast<int32_t*>(&ultimoValor);
        break;
    default: salida.codigo = EVENTO_ORDEN_PARA; break;
    }
}

namespace {

bool MismaPosicionExacta(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    return a.posicion.x == b.posicion.x && a.posicion.y == b.posicion.y && a.posicion.z == b.posicion.z &&
           a.poligono == b.poligono;
}

bool MismoObjetivo(const ReferenciaObjetivo& a, const ReferenciaObjetivo& b)
{
    return a.GetBicho() == b.GetBicho() && a.GetDummy() == b.GetDummy() &&
           MismaPosicionExacta(a.GetPosBichoGuardada(), b.GetPosBichoGuardada()) &&
           MismaPosicionExacta(a.GetPosPuntoGuardada(), b.GetPosPuntoGuardada()) &&
           MismaPosicionExacta(a.GetPosDuenoGuardada(), b.GetPosDuenoGuardada()) && a.GetEtiqueta() == b.GetEtiqueta();
}

bool MismaPose(const PoseRuta& a, const PoseRuta& b)
{
    return a.posicion.x == b.posicion.x && a.posicion.y == b.posicion.y && a.posicion.z == b.posicion.z &&
           a.poligono == b.poligono && a.angulo == b.angulo && a.animacion1 == b.animacion1 &&
           a.animacion2 == b.animacion2 && a.porcentajeAnim2 == b.porcentajeAnim2;
}

}  // namespace

bool OrdenSoldado::IsIgual(const OrdenSoldado& otra) const
{
    return tipo == otra.tipo && angulo == otra.angulo && valor == otra.valor && opcion == otra.opcion &&
           posicion == otra.posicion && velocidad == otra.velocidad && corre == otra.corre &&
           objeto.Get() == otra.objeto.Get() && MismoObjetivo(objetivo, otra.objetivo) && MismaPose(pose, otra.pose) &&
           ultimoValor == otra.ultimoValor;
}

int32_t OrdenSoldado::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    CamposGraba c(direccion, flujo);
    Bicho* bicho = objeto.Get();
    PosicionObjetivo pos{{posicion.x, posicion.y, posicion.z}, posicion.poligono};
    PosicionObjetivo posPose{pose.posicion, pose.poligono};
    c.V(tipo, velocidad, corre).Falla(tipo >= NUM_TIPOS_ORDEN || corre > 1);
    c.V(angulo, valor, opcion, ultimoValor).P(pos).B(bicho).RO(objetivo);
    c.P(posPose).V(pose.angulo, pose.animacion1, pose.animacion2, pose.porcentajeAnim2);
    if (c.fallo) return 1;
    if (direccion == CARGA) {
        posicion = {pos.posicion.x, pos.posicion.y, pos.posicion.z, pos.poligono};
        objeto.Enlaza(bicho);
        pose.posicion = posPose.posicion;
        pose.poligono = posPose.poligono;
    }
    return 0;
}
