<?xml version="1.0" encoding="UTF-8"?>
<!-- One item of a law as HTML. Other elements become spans with their names as classes. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html"/>

  <xsl:template match="*">
    <span class="{local-name()}"><xsl:apply-templates/></span>
  </xsl:template>

  <xsl:template match="Article">
    <section>
      <h1><xsl:apply-templates select="ArticleTitle"/><xsl:apply-templates select="ArticleCaption"/></h1>
      <xsl:apply-templates select="*[not(self::ArticleTitle or self::ArticleCaption)]"/>
    </section>
  </xsl:template>

  <xsl:template match="SupplProvisionLabel | AppdxTableTitle | AppdxStyleTitle">
    <h1><xsl:apply-templates/></h1>
  </xsl:template>

  <xsl:template match="Paragraph">
    <div class="paragraph"><xsl:apply-templates/></div>
  </xsl:template>

  <xsl:template match="Item | Subitem1 | Subitem2 | Subitem3">
    <div class="item"><xsl:apply-templates/></div>
  </xsl:template>

  <xsl:template match="Table"><table><xsl:apply-templates/></table></xsl:template>
  <xsl:template match="TableRow | TableHeaderRow"><tr><xsl:apply-templates/></tr></xsl:template>
  <xsl:template match="TableColumn | TableHeaderColumn">
    <td><xsl:copy-of select="@rowspan | @colspan"/><xsl:apply-templates/></td>
  </xsl:template>

  <xsl:template match="Ruby"><ruby><xsl:apply-templates/></ruby></xsl:template>
  <xsl:template match="Rt"><rt><xsl:apply-templates/></rt></xsl:template>
  <xsl:template match="Sup"><sup><xsl:apply-templates/></sup></xsl:template>
  <xsl:template match="Sub"><sub><xsl:apply-templates/></sub></xsl:template>
  <xsl:template match="SearchKeyword"><mark><xsl:apply-templates/></mark></xsl:template>
</xsl:stylesheet>
